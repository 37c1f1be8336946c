#include "core/TrimletDoc.h"

#include "framework/CommandIds.h"

CTrimletDoc::CTrimletDoc(CDocHost& host) : m_host(host)
{
    ReadSettings();
    m_pList = std::make_unique<CPictureList>(m_strOriginals);
    m_pList->SetPattern("*.jpg");
}

CTrimletDoc::~CTrimletDoc() = default;

void CTrimletDoc::OnCloseDocument()
{
    WriteSettings();
}
