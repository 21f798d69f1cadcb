#!/usr/bin/env python3
"""Independent computation of the figures in rede_neural_test.cpp and treinamento_rna_test.cpp.

Written from the formulas alone (lists, no shared code with the C++): scaling bounds,
forward pass, on-line back-propagation with momentum, pattern order from scripted draws.
Run: python3 oraculo_rna.py
"""
import math


def f(nf, s):
    return s if nf == 1 else (1.0 / (1.0 + math.exp(-s)) if nf == 2 else math.tanh(s))


def limites(vals):
    mn, mx = vals[0], 0.0
    for x in vals:
        mx = x if x > mx else mx
        mn = x if x < mn else mn
    lo = (4.0 * mn - mx) / 3.0
    return lo, 5.0 * (mn - 0.8 * lo)


def direto(W, V, H, n, nf, linear, x):
    a = []
    for h in range(H):
        s = 0.0
        for k in range(n):
            s += x[k] * W[h][k]
        a.append(f(nf, s))
    t = V[0]
    for j in range(1, H + 1):
        t += V[j] * a[j - 1]
    return a, f(1 if linear else nf, t)


def estimativas():
    W = [[0.1, -0.2], [0.3, 0.4]]
    V = [0.05, 0.2, -0.1]
    b = [(0.0, 50.0), (1.0, 6.0), (100.0, 400.0)]
    raw = [12.0, 3.5]
    x = [(raw[k] - b[k][0]) / (b[k][1] - b[k][0]) for k in range(2)]
    for nf, lin in [(1, 0), (2, 0), (3, 0), (2, 1)]:
        _, y = direto(W, V, 2, 2, nf, lin, x)
        print("estimate nf=%d linear=%d: %.17g" % (nf, lin, b[2][0] + (b[2][1] - b[2][0]) * y))


def delta(nf, y, e):
    return e if nf == 1 else (e * (1.0 - y) * y if nf == 2 else e * (1.0 - y * y))


def treina(linhas, val, nf, linear, H, eta, alfa, E, tol, roteiro, parar_em=None):
    n = len(linhas[0]) - 1
    K = n + 1
    cols = [[r[k] for r in linhas] for k in range(K)]
    b = [limites(c) for c in cols]
    rows = [[(r[k] - b[k][0]) / (b[k][1] - b[k][0]) for k in range(K)] for r in linhas]
    it = iter(roteiro)
    W = [[(next(it) % 12 - 5) * 0.1 for k in range(K)] for h in range(H)]
    V = [(next(it) % 12 - 5) * 0.1 for j in range(H + 1)]
    dV = [0.0] * (H + 1)
    dW = [[0.0] * K for h in range(H)]
    N = len(rows)
    R = N
    ep = 0
    err = 0.0
    errv = 0.0
    chamadas = 0
    primeiro = None
    while True:
        p = 0 if R == 1 else next(it) % R
        x = rows[p]
        t = x[n]
        a, y = direto(W, V, H, n, nf, linear, x)
        do = delta(1 if linear else nf, y, t - y)
        dh = [delta(nf, a[h], do * V[h + 1]) for h in range(H)]
        for j in range(H + 1):
            u = eta * do * (1.0 if j == 0 else a[j - 1])
            V[j] += u + alfa * dV[j]
            dV[j] = u
        for h in range(H):
            for k in range(n):
                u = eta * dh[h] * x[k]
                W[h][k] += u + alfa * dW[h][k]
                dW[h][k] = u
        err += (t - y) ** 2
        R -= 1
        chamadas += 1
        if primeiro is None:
            primeiro = ([w[:] for w in W], V[:], err)
        if R >= 1:
            rows.append(rows.pop(p))
            if parar_em == chamadas:
                return locals()
            continue
        err *= 0.5
        R = N
        s = 0.0
        for r in val:
            xv = [(r[k] - b[k][0]) / (b[k][1] - b[k][0]) for k in range(K)]
            _, yv = direto(W, V, H, n, nf, linear, xv)
            s += (xv[n] - yv) ** 2
        errv = 0.5 * s
        if err < tol or ep == E or parar_em == chamadas:
            if not (err < tol or ep == E):
                ep += 1
            return locals()
        ep += 1
        err = 0.0


def mostra(nome, r):
    print("==", nome, "epoch counter", r["ep"], "patterns", r["chamadas"])
    print("bounds", ["(%.17g, %.17g)" % lh for lh in r["b"]])
    W1, V1, e1 = r["primeiro"]
    print("after first pattern W", ["%.17g" % w for row in W1 for w in row[:2]])
    print("after first pattern V", ["%.17g" % v for v in V1], "err %.17g" % e1)
    print("W", ["%.17g" % w for row in r["W"] for w in row[:2]])
    print("V", ["%.17g" % v for v in r["V"]])
    print("err %.17g errv %.17g" % (r["err"], r["errv"]))


# The network page of the equation window on mtcars (wt, am, hp -> mpg) with the weights the
# test writes: W[h][k] = ((3h + 7k) % 11 - 5) / 10, V[j] = ((5j) % 9 - 4) / 10, sigmoid,
# scale bounds wt 1..6, am -0.5..1.5, hp 0..400, mpg 5..40.
def pesos_pagina(H, n):
    W = [[((3 * h + 7 * k) % 11 - 5) / 10.0 for k in range(n + 1)] for h in range(H)]
    V = [((5 * j) % 9 - 4) / 10.0 for j in range(H + 1)]
    return W, V


def sensibilidade():
    import csv, os
    caminho = os.path.join(os.path.dirname(__file__), "..", "fixtures", "mtcars.csv")
    rows = [[float(r["wt"]), float(r["am"]), float(r["hp"]), float(r["mpg"])]
            for r in csv.DictReader(open(caminho))]
    H, n = 5, 3
    W, V = pesos_pagina(H, n)
    b = [(1.0, 6.0), (-0.5, 1.5), (0.0, 400.0), (5.0, 40.0)]

    def est(raw):
        x = [(raw[k] - b[k][0]) / (b[k][1] - b[k][0]) for k in range(n)]
        _, y = direto(W, V, H, n, 2, 0, x)
        return b[n][0] + (b[n][1] - b[n][0]) * y

    N = len(rows)
    ref = [sum(r[k] for r in rows) / N for k in range(n + 1)]
    mn = [min(r[k] for r in rows) for k in range(n)]
    mx = [max(r[k] for r in rows) for k in range(n)]
    dois = [all(r[k] in (mn[k], mx[k]) for r in rows) for k in range(n)]
    for k in range(n):
        if dois[k]:
            ref[k] = mn[k]
    e = est(ref[:n])
    print("== page: mean and change per variable (two-valued marked)")
    for k in range(n):
        sweep = []
        for d in range(11):
            x = mn[k] + d * 0.1 * (mx[k] - mn[k])
            v = ref[:n]
            v[k] = x
            sweep.append(est(v))
        v = ref[:n]
        v[k] = mx[k] if dois[k] else ref[k] + (mx[k] - mn[k]) / 10
        pct = (est(v) - e) / e * 100
        print("%d dois=%d ref %.10f pct %.10f sweep0 %.10f sweep10 %.10f" %
              (k, dois[k], ref[k], pct, sweep[0], sweep[10]))
    print("estimate at the reference %.10f" % e)


if __name__ == "__main__":
    sensibilidade()
    estimativas()
    linhas = [[10.0, 2.0, 100.0], [25.0, 4.0, 180.0], [40.0, 3.0, 150.0]]
    val = [[30.0, 3.5, 170.0]]
    roteiro = [7, 2, 11, 0, 5, 9, 3, 8, 6] + [4, 7, 2, 6, 5, 3, 9, 1, 13, 22]
    mostra("full", treina(linhas, val, 2, 0, 2, 0.5, 0.9, 3, 1e-9, roteiro))
    mostra("stop at call 5", treina(linhas, val, 2, 0, 2, 0.5, 0.9, 3, 1e-9, roteiro, 5))
    mostra("tanh linear out, tol stop", treina(linhas, [], 3, 1, 2, 0.5, 0.0, 50, 0.02, roteiro * 20))
