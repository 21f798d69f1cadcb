// A libqltCalcular.so that exports neither Dirigido nor Calcula.
extern "C" __attribute__((visibility("default"))) int Outra(const char*) { return 1; }
