// Functions of the toolkit libraries wx has already loaded (GTK, GDK, GLib), looked up by
// name: their headers are not installed here. A name not found leaves a null pointer.
#pragma once

#include <dlfcn.h>

template <typename F> void Resolve(F& f, const char* nome) {
    f = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, nome));
}
