// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataExchange.h"

#include "Dialog.h"
#include "MessageBox.h"
#include "StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Numbers of locale without group separators, which are never written and refused when read:
// "1,500" is no number.
QLocale WithoutGroups(QLocale locale)
{
    // This replaces the options the locale came with; the parameter is a copy, so the caller's
    // locale keeps its own.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

// Whole numbers are filled in with QString::number, which always writes in the C locale, so they
// are read back in it too.
QLocale PlainNumbers()
{
    return WithoutGroups(QLocale::c());
}

// The user's language writes its own decimal separator ("4,5" in German).
QLocale UserNumbers()
{
    // QLocale() is the application's default locale at the time of the call, so nothing is cached
    // here.
    return WithoutGroups(QLocale());
}

// At most 15 significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3, and 2.5 gets no
// trailing zeros.
QString FormatDouble(double value)
{
    return UserNumbers().toString(value, 'g', 15);
}

// Exchanges a whole number with the edit control nID; a typed text that is no whole number, or
// one outside nMin to nMax, fails the exchange with message.
void ExchangeWholeNumber(CDataExchange* pDX, int nID, int& value, int nMin, int nMax, const QString& message)
{
    // Returning before PrepareCtrl keeps the control that failed first as the last control.
    if (pDX->Failed())
        return;
    auto* pEdit = qobject_cast<QLineEdit*>(pDX->PrepareCtrl(nID));
    if (!pDX->m_bSaveAndValidate) {
        pEdit->setText(QString::number(value));
        return;
    }
    bool ok = false;
    // toInt also reports failure for a number too large for int, so "3000000000" is refused just
    // like "4.5" or an empty edit.
    const int read = PlainNumbers().toInt(pEdit->text().trimmed(), &ok);
    // The field is written only after both checks, so a refused text leaves its former value.
    if (ok && read >= nMin && read <= nMax)
        value = read;
    else
        pDX->Fail(message);
}

}  // namespace

// Always writes the full count of decimals: 2.5 with two becomes "2.50", or "2,50" in German.
QString FormatNumber(double value, int nDecimals)
{
    return UserNumbers().toString(value, 'f', nDecimals);
}

std::optional<double> ReadNumber(const QString& text)
{
    bool ok = false;
    const double value = UserNumbers().toDouble(text.trimmed(), &ok);
    // "inf" and "nan" parse as doubles but are no numbers a user means.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QWidget* CDataExchange::PrepareCtrl(int nID)
{
    // Remembered for Fail and for a DDV_ check that follows, which reach the control through it.
    m_pLastControl = m_pDlg->GetDlgItem(nID);
    Q_ASSERT_X(m_pLastControl, "CDataExchange", "no control with this identifier");
    return m_pLastControl;
}

void CDataExchange::Fail(const QString& message)
{
    m_bFailed = true;
    AfxMessageBox(message, MB_ICONEXCLAMATION, m_pDlg);
    // There is no control to focus if the exchange fails before any was prepared.
    if (m_pLastControl) {
        m_pLastControl->setFocus(Qt::OtherFocusReason);
        if (auto* pEdit = qobject_cast<QLineEdit*>(m_pLastControl))
            pEdit->selectAll();
    }
}

void DDX_Text(CDataExchange* pDX, int nID, QString& value)
{
    if (pDX->Failed())
        return;
    auto* pEdit = qobject_cast<QLineEdit*>(pDX->PrepareCtrl(nID));
    if (pDX->m_bSaveAndValidate)
        value = pEdit->text();
    else
        pEdit->setText(value);
}

void DDX_Text(CDataExchange* pDX, int nID, int& value)
{
    // With the full range of int the limits refuse nothing, so only an unreadable text fails.
    ExchangeWholeNumber(pDX, nID, value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                        LoadString(AFX_IDP_PARSE_INT));
}

void DDX_Text(CDataExchange* pDX, int nID, double& value)
{
    if (pDX->Failed())
        return;
    auto* pEdit = qobject_cast<QLineEdit*>(pDX->PrepareCtrl(nID));
    if (!pDX->m_bSaveAndValidate) {
        pEdit->setText(FormatDouble(value));
        return;
    }
    if (const std::optional<double> read = ReadNumber(pEdit->text()))
        value = *read;
    else
        pDX->Fail(LoadString(AFX_IDP_PARSE_INT));
}

void DDX_WholeNumber(CDataExchange* pDX, int nID, int& value, int nMin, int nMax)
{
    ExchangeWholeNumber(pDX, nID, value, nMin, nMax,
                        QCoreApplication::translate("DataExchange", "Please enter a whole number from %1 to %2.")
                            .arg(nMin)
                            .arg(nMax));
}

// Unlike the combo box exchange, filling blocks no signals, so a changed state still reaches
// connected handlers.
void DDX_Check(CDataExchange* pDX, int nID, bool& value)
{
    if (pDX->Failed())
        return;
    auto* pCheck = qobject_cast<QCheckBox*>(pDX->PrepareCtrl(nID));
    if (pDX->m_bSaveAndValidate)
        value = pCheck->isChecked();
    else
        pCheck->setChecked(value);
}

void DDX_CBIndex(CDataExchange* pDX, int nID, int& index)
{
    if (pDX->Failed())
        return;
    auto* pCombo = qobject_cast<QComboBox*>(pDX->PrepareCtrl(nID));
    if (pDX->m_bSaveAndValidate) {
        index = pCombo->currentIndex();
    } else {
        const QSignalBlocker quiet(pCombo);
        // An index outside the list selects nothing: 5 in a list of three becomes -1, which a
        // later read stores unless the user chooses an entry.
        pCombo->setCurrentIndex(index >= 0 && index < pCombo->count() ? index : -1);
    }
}

// Call it right after the DDX_Text of the same value, since filling limits whichever edit was
// exchanged last. With a limit of 255, a text of 300 characters sets the maximum to 300, and
// reading it back unchanged fails.
void DDV_MaxChars(CDataExchange* pDX, const QString& value, int nChars)
{
    if (pDX->Failed())
        return;
    if (pDX->m_bSaveAndValidate) {
        if (value.size() > nChars)
            pDX->Fail(LoadString(AFX_IDP_PARSE_STRING_SIZE).arg(nChars));
    } else if (auto* pEdit = qobject_cast<QLineEdit*>(pDX->LastControl())) {
        // A longer text already there is kept (the check at OK reports it); no more can be typed.
        pEdit->setMaxLength(std::max<qsizetype>(nChars, pEdit->text().size()));
    }
}

// DDX_Text has already stored the value when this check refuses it, so after a failure the field
// holds the number out of range. Both limits themselves are accepted.
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal)
{
    if (pDX->Failed() || !pDX->m_bSaveAndValidate)
        return;
    if (value < minVal || value > maxVal)
        pDX->Fail(LoadString(AFX_IDP_PARSE_INT_RANGE).arg(FormatDouble(minVal), FormatDouble(maxVal)));
}
