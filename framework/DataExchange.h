// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Data exchange and validation between a dialog's fields and its controls. A dialog's
// DoDataExchange calls the DDX_ functions (move one value) and DDV_ functions (check the value
// just read) in order; the same code fills the controls and, at OK, reads them back. The first
// failure shows the framework's message, gives the failing control the focus, and turns every
// later call of the same exchange into nothing.
#include <QString>
#include <optional>
#include <type_traits>

class CDialog;
class QWidget;

class CDataExchange {
public:
    CDataExchange(CDialog* pDlg, bool bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlg(pDlg) {}

    // True: controls to fields, with validation; false: fields to controls.
    const bool m_bSaveAndValidate;

    // The control with the identifier, remembered as the one a failure points at.
    QWidget* PrepareCtrl(int nID);
    QWidget* LastControl() const { return m_pLastControl; }
    // Shows the message, focuses the last control and ends the exchange.
    void Fail(const QString& message);
    bool Failed() const { return m_bFailed; }

private:
    CDialog* m_pDlg;
    QWidget* m_pLastControl = nullptr;
    bool m_bFailed = false;
};

// A typed number as the exchange reads it: with the decimal separator of the user's language
// ("4,5" in German); blanks around it are accepted, group separators ("1,500", "1.500" in
// German) and anything else after it are not.
std::optional<double> ReadNumber(const QString& text);
// A number as the user's language writes it, with nDecimals decimals and no group separators.
QString FormatNumber(double value, int nDecimals);

// Edit text as a string, as an integer ("%d"), or as a double (up to 15 digits in the user's
// way; read as ReadNumber does; anything else gives "Please enter a number.").
void DDX_Text(CDataExchange* pDX, int nID, QString& value);
void DDX_Text(CDataExchange* pDX, int nID, int& value);
void DDX_Text(CDataExchange* pDX, int nID, double& value);
// Edit text as a whole number from nMin to nMax; anything else, a fraction included, gives
// "Please enter a whole number from %1 to %2.".
void DDX_WholeNumber(CDataExchange* pDX, int nID, int& value, int nMin, int nMax);
// A check box's state.
void DDX_Check(CDataExchange* pDX, int nID, bool& value);
// A combo box's selected index (-1: none). Filling the combo box notifies no handler.
void DDX_CBIndex(CDataExchange* pDX, int nID, int& index);
// The same for an enumeration whose values are the list's indexes.
template <typename Enum>
    requires std::is_enum_v<Enum>
void DDX_CBIndex(CDataExchange* pDX, int nID, Enum& value)
{
    int index = static_cast<int>(value);
    DDX_CBIndex(pDX, nID, index);
    value = static_cast<Enum>(index);
}

// At most nChars characters: filling limits the edit exchanged last, reading refuses a longer
// text with "Please enter no more than %1 characters.".
void DDV_MaxChars(CDataExchange* pDX, const QString& value, int nChars);
// minVal <= value <= maxVal, else "Please enter a number between %1 and %2.".
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);
