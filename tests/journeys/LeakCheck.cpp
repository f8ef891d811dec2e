// The journeys run the client and the stand-in server in one process, which loads the network's security library. With
// it loaded, the leak checker's search of dynamically loaded thread-local storage reads a bad address in this system's
// C library and its tracer crashes as the test ends. So here thread-local storage is not searched; what only it holds
// is excused with the other suppressions in tests/support/Test.cpp.
extern "C" const char* __lsan_default_options()
{
    return "use_tls=0";
}
