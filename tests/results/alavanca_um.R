# tests/fixtures/casas_unico.csv, computed once with R 4.2 and spData (run from the
# repository's root; not run by the build): the first 300 sales of spData's house (Lucas
# County, Ohio), their living area, age and price, and a variable that is 1 on sale 50 only.
# That sale's leverage is 1 and its Cook's distance 0/0 (NaN).
data(house, package = "spData")
d <- as.data.frame(house)[1:300, c("TLA", "age", "price")]
d$unico <- 0
d$unico[50] <- 1
m <- lm(price ~ TLA + age + unico, d)
options(digits = 17)
cat("coef =", format(coef(m), digits = 17), "\nsigma =", format(summary(m)$sigma, digits = 17),
    "\nr2 =", format(summary(m)$r.squared, digits = 17), "\n")
cd <- cooks.distance(m)
write.csv(data.frame(TLA = d$TLA, age = d$age, unico = d$unico, price = d$price,
                     residuo = sprintf("%.17g", residuals(m)),
                     alavanca = sprintf("%.17g", hatvalues(m)),
                     cook = sprintf("%.17g", cd)),
          "tests/fixtures/casas_unico.csv", row.names = FALSE, quote = FALSE)
