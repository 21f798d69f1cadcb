# Figures stored in intervalos_centrados_test.cpp and tests/fixtures/anos_construcao_cubica.csv,
# computed once with R (run from the repository's root; not run by the build).
options(digits = 17)
f <- function(nome, v) cat(nome, "=", paste(format(v, digits = 17), collapse = ", "), "\n")
d <- read.csv("tests/fixtures/anos_construcao.csv")
mc <- lm(preco ~ ano + I(ano^2) + I(ano^3), d)
f("cubica.coef", coef(mc)); f("cubica.sigma", summary(mc)$sigma); f("cubica.r2", summary(mc)$r.squared)
p <- predict(mc, data.frame(ano = c(1870, 1934, 1998, 2010)), se.fit = TRUE)
f("cubica.fit", p$fit); f("cubica.se.fit", p$se.fit)
write.csv(data.frame(residuo = signif(residuals(mc), 10),
                     alavanca = signif(hatvalues(mc), 10),
                     cook = signif(cooks.distance(mc), 10)),
          "tests/fixtures/anos_construcao_cubica.csv", row.names = FALSE, quote = FALSE)
# A sound model: every figure within a relative 1e-12 of R's.
mt <- read.csv("tests/fixtures/mtcars.csv")
m2 <- lm(mpg ~ wt + hp, mt)
f("mt.hat", hatvalues(m2))
p2 <- predict(m2, data.frame(wt = c(2.5, 5.424), hp = c(110, 335)), se.fit = TRUE)
f("mt.fit", p2$fit); f("mt.se.fit", p2$se.fit)
