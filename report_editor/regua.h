// The ruler's rules without a window: the markers of a paragraph, where a drag may take
// them, the snap to the unit, the scale's numbers and the format applied on release.
#pragma once

#include "report_editor/medidas.h"
#include "report_editor/texto_rico.h"

#include <array>
#include <string>
#include <vector>

struct MarcadoresRegua {
    int nPar = 0;      // the left indent pair (start indent + offset)
    int nPrimeira = 0; // first-line marker (start indent)
    int nDireito = 0;  // right indent marker, from the left margin
    std::array<int, MAX_TABULACOES> tabs{}; // 0 = free
};

enum class Marcador { Nenhum, Par, ParSozinho, Primeira, Direito, Tab };

// W: paper width less both margins (printable width), twips.
MarcadoresRegua MarcadoresDoParagrafo(const FormatoParagrafo& f, int W);
// The format released by the ruler: start indent, offset, right indent and tab stops.
FormatoParagrafo FormatoDaRegua(const MarcadoresRegua& m, int W);

// p -> (p + s/2) - ((p + s/2) mod s)
int AjustaPasso(int p, int s);

// The first free tab marker, set at pos; -1 when all 32 are in use.
int NovaTabulacao(MarcadoresRegua& m, int pos);

// Moves a marker during a drag to the snapped position p (twips from the left margin).
// P: paper width less the left margin. bDentro: the pointer is within the ruler's top
// strip from 0 to P; a tab dragged outside is removed (position 0). ParSozinho is the
// indent pair dragged by its lower part (the left indent alone); Par moves the first-line
// marker with it.
void MoveMarcador(MarcadoresRegua& m, Marcador qual, int nTab, int p, int P, bool bDentro,
                  int inicioPar, int inicioPrimeira);

// The numbers on the scale: at each multiple of the large step below P, except W.
struct NumeroRegua {
    int twips;
    std::string texto;
};
std::vector<NumeroRegua> NumerosRegua(const MeasurementUnit& u, int P, int W);
