// An address library without any of the functions the studio resolves.
extern "C" __attribute__((visibility("default"))) int addrLibStubVersion() { return 1; }
