// What wx may still hold of a companion library when its entry has returned.
#pragma once

// Deletes at once every top-level window, and every object waiting for its deferred
// deletion, whose class lives in the shared library that holds the given address. The
// library is unloaded right after: wx would otherwise call into unmapped code at idle time
// (a window closed with Destroy()) or on the next event (a window left open).
void EliminaObjetosDaBiblioteca(const void* enderecoNaBiblioteca);
