// The columns of report lists: their headings (UTF-8), alignments and starting widths, and
// the rule that a list opens with every column heading whole.
#pragma once

#include "platform/grade/nucleo/largura_textos.h"

#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/renderer.h>
#include <wx/listctrl.h>

#include <string>

#include <cstddef>

struct ColunaLista {
    const char* titulo;
    wxListColumnFormat alinhamento;
    int largura;
};

template <std::size_t N>
void AcrescentaColunas(wxListCtrl* lista, const ColunaLista (&colunas)[N]) {
    for (const ColunaLista& c : colunas)
        lista->AppendColumn(wxString::FromUTF8(c.titulo), c.alinhamento, c.largura);
}

// Every column grows to its heading and to the texts of its present
// rows, so that none is cut or ends in "…"; a wider column keeps its width. The widths the
// list was made with are the least.
inline void AlargaColunasAosTitulos(wxListCtrl* lista) {
    // Room the list leaves beside a row's text, and beside a heading (its sort arrow).
    constexpr int kFolgaLinha = 16, kFolgaTitulo = 24;
    wxClientDC dc(lista);
    const MedidaTexto medida = [&dc](const std::string& s) {
        return dc.GetTextExtent(wxString::FromUTF8(s.data(), s.size())).x;
    };
    for (int c = 0; c < lista->GetColumnCount(); ++c) {
        wxListItem coluna;
        coluna.SetMask(wxLIST_MASK_TEXT);
        lista->GetColumn(c, coluna);
        // The first column also holds the rows' check boxes and icons.
        int folga = kFolgaLinha;
        if (c == 0 && lista->HasCheckBoxes())
            folga += wxRendererNative::Get().GetCheckBoxSize(lista).x + 6;
        if (const wxImageList* imagens = lista->GetImageList(wxIMAGE_LIST_SMALL);
            c == 0 && imagens && imagens->GetImageCount() > 0)
            folga += imagens->GetSize().x + 6;
        LarguraTextos titulo, linhas, linhasNegrito;
        titulo.Acrescenta(coluna.GetText().utf8_string());
        for (long r = 0; r < lista->GetItemCount(); ++r) {
            const wxFont f = lista->GetItemFont(r);
            (f.IsOk() && f.GetWeight() > wxFONTWEIGHT_NORMAL ? linhasNegrito : linhas)
                .Acrescenta(lista->GetItemText(r, c).utf8_string());
        }
        dc.SetFont(lista->GetFont());
        int largura = titulo.Largura(lista->GetColumnWidth(c), kFolgaTitulo, medida);
        largura = linhas.Largura(largura, folga, medida);
        dc.SetFont(lista->GetFont().Bold());
        largura = linhasNegrito.Largura(largura, folga, medida);
        if (largura != lista->GetColumnWidth(c)) lista->SetColumnWidth(c, largura);
    }
}
