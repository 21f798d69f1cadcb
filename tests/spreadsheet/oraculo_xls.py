#!/usr/bin/env python3
"""Independent readers of the .xls files our writer makes, for the tests.

  oraculo_xls.py ole FILE   -> the streams olefile lists, at its strictest defect level
  oraculo_xls.py xlrd FILE  -> every sheet and non-empty cell as xlrd reads them
  oraculo_xls.py csv DIR    -> every CSV file LibreOffice wrote into DIR, with its cells
  oraculo_xls.py formatos FILE -> as xlrd, with each cell's XF, and the formats, fonts,
                               column widths, row heights and merges xlrd reads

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


def formatos(caminho):
    try:
        import xlrd
    except ImportError:
        sys.exit(77)
    livro = xlrd.open_workbook(caminho, formatting_info=True)

    def rgb(i):
        c = livro.colour_map.get(i)
        return "auto" if c is None else "%02X%02X%02X" % c

    for i, f in enumerate(livro.font_list):
        print("F\t%d\t%s\t%d\t%d\t%d\t%s\t%d" % (i, f.name, f.height, f.bold,
                                                  f.underline_type, rgb(f.colour_index), f.family))
    for i, x in enumerate(livro.xf_list):
        if x.is_style:
            continue
        b, a, p = x.border, x.alignment, x.background
        bordas = ",".join("%d:%s" % (getattr(b, lado + "_line_style"),
                                     rgb(getattr(b, lado + "_colour_index")))
                          for lado in ("left", "right", "top", "bottom"))
        print("X\t%d\t%d\t%s\t%d\t%d\t%d\t%s\t%d:%s" % (
            i, x.font_index, livro.format_map[x.format_key].format_str, a.hor_align,
            a.vert_align, a.text_wrapped, bordas, p.fill_pattern, rgb(p.pattern_colour_index)))
    for folha in livro.sheets():
        print("S\t" + folha.name)
        print("D\t%s" % folha.default_row_height)
        for c in sorted(folha.colinfo_map):
            ci = folha.colinfo_map[c]
            print("W\t%d\t%d\t%d" % (c, ci.width, ci.xf_index))
        for r in sorted(folha.rowinfo_map):
            ri = folha.rowinfo_map[r]
            print("H\t%d\t%d\t%d" % (r, ri.height, ri.height_mismatch))
        for m in folha.merged_cells:
            print("M\t%d\t%d\t%d\t%d" % m)
        for r in range(folha.nrows):
            for c in range(folha.ncols):
                cel = folha.cell(r, c)
                if cel.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                    continue
                valor = "%r" % cel.value if cel.ctype == xlrd.XL_CELL_NUMBER else cel.value
                tipo = {xlrd.XL_CELL_NUMBER: "N", xlrd.XL_CELL_ERROR: "E"}.get(cel.ctype, "T")
                print("C\t%d\t%d\t%s\t%s\t%d" % (r, c, tipo, valor, cel.xf_index))


def csvs(pasta):
    for arquivo in sorted(glob.glob(os.path.join(pasta, "*.csv"))):
        print("S\t" + os.path.basename(arquivo))
        with open(arquivo, newline="", encoding="utf-8") as f:
            for r, linha in enumerate(csv.reader(f)):
                for c, valor in enumerate(linha):
                    if valor != "":
                        print("C\t%d\t%d\tX\t%s" % (r, c, valor))


if __name__ == "__main__":
    {"ole": ole, "xlrd": xl, "csv": csvs, "formatos": formatos}[sys.argv[1]](sys.argv[2])
