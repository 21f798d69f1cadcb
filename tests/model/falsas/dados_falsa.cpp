// A stand-in for libqltDados.so: full-width booleans, any nonzero value meaning true.
extern "C" __attribute__((visibility("default"))) int ExcluiVariavel(const char*) { return 0; }
extern "C" __attribute__((visibility("default"))) int OperaDado(const char*) { return 256; }
