// Does nothing: reads no file and no input, writes nothing, and exits with status 0. The
// program's `calcPastries` is built in but never called.

int main() { return 0; }
