// Does nothing: reads no file and no input, writes nothing, and exits with status 0. Nothing
// calls the program's `calcPastries` yet.

int main() { return 0; }
