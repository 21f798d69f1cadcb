# The anchor of the search benchmark where numpy is missing: the loop of
# scripts/ancora_busca.py in R (same input, same fits, same line printed).
args <- commandArgs(TRUE)
dados <- as.matrix(read.csv(args[1]))
t0 <- proc.time()[["elapsed"]]
codigos <- list(function(x) x, function(x) 1 / x, log, function(x) x * x, sqrt,
                function(x) 1 / (x * x), function(x) 1 / sqrt(x))
colunas <- list()
indices <- list()
for (p in seq_len(ncol(dados))) {
  x <- dados[, p]
  usados <- if (any(x <= 0)) 1 else 1:7
  indices[[p]] <- length(colunas) + seq_along(usados)
  for (c in usados) colunas[[length(colunas) + 1]] <- codigos[[c]](x)
}
X <- do.call(cbind, colunas)
G <- crossprod(sweep(X, 2, colMeans(X)))
# Every combination, the dependent's code the fastest digit.
grade <- as.matrix(rev(expand.grid(rev(indices))))
k <- ncol(grade)
melhor <- -Inf
for (i in seq_len(nrow(grade))) {
  c <- grade[i, ]
  M <- G[c, c]
  b <- solve(M[-k, -k], M[-k, k])
  r <- sqrt(sum(b * M[-k, k]) / M[k, k])
  if (r > melhor) melhor <- r
}
t1 <- proc.time()[["elapsed"]]
cat(sprintf("QLT laco=%.6f melhor=%.12f avaliadas=%d\n", t1 - t0, melhor, nrow(grade)))
