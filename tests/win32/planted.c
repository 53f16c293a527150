/* A DLL as a download could leave beside a program: it only has to be loadable. */
__declspec(dllexport) int plantedAnswer(void) {
    return 42;
}
