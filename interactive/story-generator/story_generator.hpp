// Plays fill-in-the-blank stories: each story prompts for its words on standard output, reads
// them from standard input and writes the finished sentence.

#pragma once

// Plays story `choice` (1, 2 or 3): writes each of its prompts on a line of its own, reads one
// whitespace-delimited word after each, then writes the story sentence built from those words.
// Every play starts from empty words; a word that cannot be read (end of input) stays empty and
// the sentence is still written. Any other choice writes and reads nothing.
void playStory(int choice);
