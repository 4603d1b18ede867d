// Material lookups of CMaterialLib: concrete, reinforcing steel and
// prestressing steel.

#include "codedata/material_lib.h"

#include "codedata/lookup.h"
#include "codedata/tables.h"

namespace codedata {

void CMaterialLib::SelectConcrete(std::string name) {
    SelectRow(kConcreteTable, name, m_concrete);
}

double CMaterialLib::GetConcreteFck(std::string name) {
    SelectConcrete(name);
    return m_concrete.fck;
}

double CMaterialLib::GetConcreteFtk(std::string name) {
    SelectConcrete(name);
    return m_concrete.ftk;
}

double CMaterialLib::GetConcreteFcd(std::string name) {
    SelectConcrete(name);
    return m_concrete.fcd;
}

double CMaterialLib::GetConcreteFtd(std::string name) {
    SelectConcrete(name);
    return m_concrete.ftd;
}

double CMaterialLib::GetConcreteEc(std::string name) {
    SelectConcrete(name);
    return m_concrete.Ec;
}

double CMaterialLib::GetConcreteGc(std::string name) {
    SelectConcrete(name);
    return m_concrete.Gc;
}

double CMaterialLib::GetConcreteGrade(std::string name) {
    SelectConcrete(name);
    return static_cast<double>(m_concrete.grade);
}

void CMaterialLib::SelectRebar(std::string name) {
    SelectRow(kRebarTable, name, m_rebar);
}

double CMaterialLib::GetRebarFsk(std::string name) {
    SelectRebar(name);
    return m_rebar.fsk;
}

double CMaterialLib::GetRebarFsd(std::string name) {
    SelectRebar(name);
    return m_rebar.fsd;
}

double CMaterialLib::GetRebarFsdc(std::string name) {
    SelectRebar(name);
    return m_rebar.fsdc;
}

double CMaterialLib::GetRebarEs(std::string name) {
    SelectRebar(name);
    return m_rebar.Es;
}

void CMaterialLib::SelectTendon(std::string key) {
    SelectRow(kTendonTable, key, m_tendon);
}

double CMaterialLib::GetTendonFpdc(std::string key) {
    SelectTendon(key);
    return m_tendon.fpdc;
}

double CMaterialLib::GetTendonEp(std::string key) {
    SelectTendon(key);
    return m_tendon.Ep;
}

}  // namespace codedata
