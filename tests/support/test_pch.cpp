// The program that builds the test programs' shared precompiled header
// (HV_TEST_PCH); it is never run.
int main() { return 0; }
