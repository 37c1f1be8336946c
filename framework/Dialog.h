// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal dialogs laid out like classic dialog templates: every control sits at a rectangle in
// dialog units, converted with the dialog font's average character width and height, so the
// layout scales with the font. Values move between a dialog's fields and its controls only
// through DoDataExchange (see DataExchange.h); OK reads and validates, Cancel discards.
#include "MessageBoxTypes.h"

#include <QDialog>
#include <QHash>
#include <QRect>
#include <utility>

class CDataExchange;

class CDialog : public QDialog {
    Q_OBJECT
public:
    // A dialog with the caption and a client area of cx by cy dialog units, in the desktop UI
    // font at nPointSize points (the template's "MS Shell Dlg").
    CDialog(QWidget* pParent, const QString& caption, int cx, int cy, int nPointSize = 8);

    // Initialises the dialog (OnInitDialog), runs it modally and returns IDOK or IDCANCEL.
    int DoModal();
    // Moves fields to the controls (false) or reads and validates the controls into the fields
    // (true). False when a value failed validation; its message has been shown then.
    bool UpdateData(bool bSaveAndValidate = true);
    // OK (also the Enter key) and Cancel (also Escape and closing the window) come here.
    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }
    // Ends a running dialog; DoModal returns nResult (IDOK or IDCANCEL).
    void EndDialog(int nResult);

    // The control with the identifier, or null.
    QWidget* GetDlgItem(int nID) const { return m_controls.value(nID); }
    template <class W>
    W* GetDlgItem(int nID) const { return qobject_cast<W*>(GetDlgItem(nID)); }
    // Sets the text of a static, edit or button.
    void SetDlgItemText(int nID, const QString& text);

    // Pixels of a rectangle given in dialog units (x, y, width, height).
    QRect MapDialogRect(const QRect& rcUnits) const;
    // The dialog units' base: average character width and character height of the font.
    QSize BaseUnits() const { return m_baseUnits; }

protected:
    virtual void DoDataExchange(CDataExchange*) {}
    // Fills the controls from the fields. True lets the focus go to the first control that
    // takes it; false when the override has set the focus itself.
    virtual bool OnInitDialog();
    // Reads and validates the controls, then ends the dialog with IDOK.
    virtual void OnOK();
    virtual void OnCancel();

    // Creates a control of class W (constructor arguments before the parent) at a rectangle in
    // dialog units, and registers it under nID (-1: no identifier). Controls are created in
    // template order, which is also the tab order. The object name is taken from the kind and
    // identifier ("edit1017", "IDOK") unless args gave it one already.
    template <class W, class... Args>
    W* AddControl(int nID, const QRect& rcUnits, Args&&... args)
    {
        W* pControl = new W(std::forward<Args>(args)..., this);
        PlaceControl(pControl, nID, rcUnits);
        return pControl;
    }
    // The same for a control this dialog already holds as a child.
    void PlaceControl(QWidget* pControl, int nID, const QRect& rcUnits);

private:
    // Gives each control that shows no text of its own (an edit, a list, a slider) the name a
    // screen reader reads: the static text on its line to its left, which becomes its label,
    // else the title of the group box around it.
    void NameControlsByTheirLabels();

    QSize m_baseUnits;
    QHash<int, QWidget*> m_controls;
};
