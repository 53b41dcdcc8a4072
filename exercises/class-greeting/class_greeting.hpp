#pragma once

// Writes the prompt "Course Number?" (no newline), reads a course number from standard input
// into `n` and writes "Hello, CS <n> World! " and a newline. A token that is not a number
// greets 0; when nothing can be read (input has ended, or an earlier read failed) the `n`
// passed in is greeted.
void classGreeting(int n);
