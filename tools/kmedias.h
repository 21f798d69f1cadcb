// K-means clustering of the points a scatter view shows, on their two coordinates:
// standardised first, start centres taken from a random order of the points, passes of
// assignment and update until no point changes cluster.
#pragma once

#include <array>
#include <vector>

enum class ResultadoKMedias {
    Ok,
    NumeroInvalido,      // K outside 1 < K < n
    CentrosCoincidentes, // two start centres at the same point
    SemConvergencia,     // the pass limit was reached; the last pass is kept
};

inline constexpr char MENSAGEM_NUMERO_AGRUPAMENTOS[] =
    "K agrupamentos necessita ser maior do que 1 e menor do que o número de dados!";
inline constexpr char MENSAGEM_CENTROS_COINCIDENTES[] = "Centros coincidentes!";
inline constexpr int MAX_PASSOS_KMEDIAS = 10000;

// The clusters of n points.
struct AgrupamentoKMedias {
    std::vector<int> grupo;                     // cluster 1..K of each point
    std::vector<std::array<double, 2>> centros; // centre k - 1, in the points' own units
    int nPassos = 0;
};

// out[i·w + j] = Euclidean distance between point i of a (m points of d coordinates, one
// after the other) and point j of b (w points).
void CalculaMatrizDistancias(const double* a, const double* b, int w, int m, int d, double* out);
// Distances of every point (x[l], y[l]) to a centre.
std::vector<double> CalculaDistanciasCentro(const std::vector<double>& x,
                                            const std::vector<double>& y,
                                            const std::array<double, 2>& centro);
// The 1-based positions whose cluster is k, in increasing order.
std::vector<int> SelecionaMembrosGrupo(const std::vector<int>& grupo, int k);
// The mean point of the members (1-based positions); (0, 0) without members.
std::array<double, 2> CalculaMediaGrupo(const std::vector<double>& x, const std::vector<double>& y,
                                        const std::vector<int>& membros);

// The random start: each point gets a key r · 0.0001 with r drawn in 1..10,000 (generator
// seeded from the clock); the 0-based indices of the first K points in increasing key order.
std::vector<int> SorteiaCentrosIniciais(int n, int k);

// Clusters the points (x[l], y[l]) into k groups starting from the points at the 0-based
// indices inicio (k of them). Among equally near centres the highest-numbered wins.
ResultadoKMedias AgrupaKMedias(const std::vector<double>& x, const std::vector<double>& y, int k,
                               const std::vector<int>& inicio, AgrupamentoKMedias& saida,
                               int nMaxPassos = MAX_PASSOS_KMEDIAS);
