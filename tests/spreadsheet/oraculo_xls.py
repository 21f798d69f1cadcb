#!/usr/bin/env python3
"""Independent readers of the .xls files our writer makes, for the tests.

  oraculo_xls.py ole FILE   -> the streams olefile lists, at its strictest defect level
  oraculo_xls.py xlrd FILE  -> every sheet and non-empty cell as xlrd reads them
  oraculo_xls.py csv DIR    -> every CSV file LibreOffice wrote into DIR, with its cells

Output lines: "S<TAB>name" for a sheet, "C<TAB>row<TAB>col<TAB>N|T<TAB>value" for a cell
(numbers in repr form, texts as UTF-8). Exit 77 when the reader is not installed.
"""
import csv
import glob
import os
import sys


def ole(caminho):
    try:
        import olefile
    except ImportError:
        sys.exit(77)
    f = olefile.OleFileIO(caminho, raise_defects=olefile.DEFECT_UNSURE)
    for entrada in f.listdir(streams=True, storages=True):
        print("E\t" + "/".join(entrada))


def xl(caminho):
    try:
        import xlrd
    except ImportError:
        sys.exit(77)
    livro = xlrd.open_workbook(caminho)
    for folha in livro.sheets():
        print("S\t" + folha.name)
        for r in range(folha.nrows):
            for c in range(folha.ncols):
                cel = folha.cell(r, c)
                if cel.ctype == xlrd.XL_CELL_EMPTY:
                    continue
                if cel.ctype == xlrd.XL_CELL_NUMBER:
                    print("C\t%d\t%d\tN\t%r" % (r, c, cel.value))
                else:
                    print("C\t%d\t%d\tT\t%s" % (r, c, cel.value))


def csvs(pasta):
    for arquivo in sorted(glob.glob(os.path.join(pasta, "*.csv"))):
        print("S\t" + os.path.basename(arquivo))
        with open(arquivo, newline="", encoding="utf-8") as f:
            for r, linha in enumerate(csv.reader(f)):
                for c, valor in enumerate(linha):
                    if valor != "":
                        print("C\t%d\t%d\tX\t%s" % (r, c, valor))


if __name__ == "__main__":
    {"ole": ole, "xlrd": xl, "csv": csvs}[sys.argv[1]](sys.argv[2])
