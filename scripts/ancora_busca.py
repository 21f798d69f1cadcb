#!/usr/bin/env python3
# The anchor of the search benchmark (bench/desempenho_calculo.cpp, --ancora): the same
# least-squares fits as the general search with all seven codes, in a numpy loop.
# Reads a CSV file (a header line, then the enabled variables of each observation, the
# dependent last); a variable with a value of 0 or below is fixed at x, every other one
# takes x, 1/x, ln x, x^2, sqrt x, 1/x^2 and 1/sqrt x. Each combination's fit comes from
# the centred sums of products of the transformed columns, computed once (a solve of the
# normal equations of that combination); its score is the correlation coefficient R.
# Prints "QLT laco=SECONDS melhor=R avaliadas=N": the time of the transformations, the
# sums and the loop, after the file was read.
import itertools
import sys
import time

import numpy as np

dados = np.loadtxt(sys.argv[1], delimiter=",", skiprows=1, ndmin=2)
t0 = time.perf_counter()
n, k = dados.shape
codigos = {
    1: lambda x: x,
    2: lambda x: 1.0 / x,
    3: np.log,
    4: lambda x: x * x,
    5: np.sqrt,
    6: lambda x: 1.0 / (x * x),
    7: lambda x: 1.0 / np.sqrt(x),
}
colunas, indices = [], []
for p in range(k):
    x = dados[:, p]
    usados = [1] if (x <= 0).any() else range(1, 8)
    indices.append([])
    for c in usados:
        indices[-1].append(len(colunas))
        colunas.append(codigos[c](x))
X = np.column_stack(colunas)
Xc = X - X.mean(axis=0)
G = Xc.T @ Xc
melhor, avaliadas = -np.inf, 0
for combinacao in itertools.product(*indices):
    c = list(combinacao)
    M = G[np.ix_(c, c)]
    b = np.linalg.solve(M[:-1, :-1], M[:-1, -1])
    r = np.sqrt(b @ M[:-1, -1] / M[-1, -1])
    avaliadas += 1
    if r > melhor:
        melhor = r
t1 = time.perf_counter()
print(f"QLT laco={t1 - t0:.6f} melhor={melhor:.12f} avaliadas={avaliadas}")
