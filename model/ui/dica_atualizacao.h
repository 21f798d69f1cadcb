// An update hint (DicaAtualizacao) as the object the views receive in OnUpdate.
#pragma once

#include "model/documento_modelo.h"

#include <wx/object.h>

class CDicaAtualizacao : public wxObject {
public:
    explicit CDicaAtualizacao(int nDica) : m_nDica(nDica) {}
    int Dica() const { return m_nDica; }

    // The hint number carried by an update, -1 when it carries none.
    static int DeObjeto(const wxObject* hint) {
        const auto* d = dynamic_cast<const CDicaAtualizacao*>(hint);
        return d ? d->m_nDica : -1;
    }

private:
    int m_nDica;
};
