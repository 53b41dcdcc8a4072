// The one piece of run-time support every program links: a check that standard output reached
// its destination. A program that cannot write its output (a full disk, a closed descriptor, an
// I/O error) says so in one line on standard error, "<program>: write error: <reason>", and ends
// with status 1 instead of reporting success.
//
// Every main starts with checkOutputAtExit(), the way C tools close standard output at exit: one
// call covers every return of main (interactive programs have several) and std::exit, so no
// ending can skip it, and the mains keep their plain `return 0`. The check needs the reason of
// the first failed write, which errno no longer holds at exit (with std::endl each line is
// flushed, and later calls overwrite errno), so std::cout writes through a buffer of this
// library that keeps the errno of its first failed write.

#pragma once

// Makes the end of the program check standard output. Call it as main's first statement, before
// anything is written or read through the standard streams. It unties the C++ streams from C
// stdio (std::cin reads the same input through a buffer of its own; anything written through
// printf is no longer ordered with std::cout), gives std::cout a buffer that keeps the errno of its
// first failed write, and registers an exit handler that flushes std::cout and closes stdout. When
// a write failed, the handler writes "<program>: write error: <reason>" (or "<program>: write
// error" when no reason is known) to standard error and ends the process with status 1. A closed
// pipe (EPIPE, when SIGPIPE is ignored) also ends with status 1, without a message, as the signal
// would have ended the program silently. A program that writes nothing exits as it would have,
// even when standard output is closed or full. The program is named by the base name it was
// started under.
void checkOutputAtExit();

// Records that a write of the program's own to standard output (through stdout, not std::cout)
// failed with the errno `error` (0 when unknown), so that the exit check reports it with this
// reason. Only the first error noted or met is kept.
void noteOutputError(int error);
