# tests/fixtures/ames_vendas.csv and the figures stored in intervalos_ames_test.cpp, computed
# once with R 4.2 and modeldata (run from the repository's root; not run by the build): the
# 2,930 sales of modeldata's ames, their living area, the date sold as a day count since
# 1899-12-30 (the 15th of the month sold) and the price.
library(modeldata)
data(ames)
data <- as.numeric(as.Date(sprintf("%d-%02d-15", ames$Year_Sold, ames$Mo_Sold)) -
                   as.Date("1899-12-30"))
d <- data.frame(area = ames$Gr_Liv_Area, data = data, preco = ames$Sale_Price)
write.csv(d, "tests/fixtures/ames_vendas.csv", row.names = FALSE, quote = FALSE)
# The bounds at area 5642, date 40374 with the program's t (its table holds qnorm(0.9)),
# as the program shows them: nine decimals, then two of them.
t <- qnorm(0.9)
mostra <- function(v) sub("(\\.[0-9]{2}).*", "\\1", sprintf("%.9f", v))
ponto <- data.frame(area = 5642, data = 40374)
m <- lm(preco ~ area + data + I(data^2) + I(data^3), d)
p <- predict(m, ponto, se.fit = TRUE)
cat("x:", mostra(c(p$fit, p$fit - t * p$se.fit, p$fit + t * p$se.fit)), "\n")
# The price under ln: the estimate exp(fit - s^2), its bounds exp(fit - s^2 +- t se.fit).
ml <- lm(log(preco) ~ area + data + I(data^2) + I(data^3), d)
pl <- predict(ml, ponto, se.fit = TRUE)
y <- pl$fit - summary(ml)$sigma^2
cat("ln:", mostra(exp(c(y, y + t * pl$se.fit, y - t * pl$se.fit))), "\n")
# Under 1/x the upper bound of the regression scale is the lower price.
mi <- lm(I(1 / preco) ~ area + data + I(data^2) + I(data^3), d)
pi <- predict(mi, ponto, se.fit = TRUE)
cat("1/x:", mostra(1 / c(pi$fit, pi$fit - t * pi$se.fit, pi$fit + t * pi$se.fit)), "\n")
