// The dialog that asks for the domain, user name and password of an
// administrator account. It only collects them and checks that the user
// name and the domain are there; it logs nobody on.
//
// The caller presets the three values (any may stay empty), shows the
// dialog modal, then reads Success and, when it is true, the values. OK
// with the user name or the domain empty says what is missing and keeps
// the dialog open; Cancel (Esc, the close box) leaves the values and
// Success as they were. Letters typed into the domain box come out in
// capitals; a preset domain is shown as it was given.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Quillmark5 {

class CredentialsDialog : public QDialog {
public:
    explicit CredentialsDialog(QWidget *owner = nullptr);

    QString UserName() const { return userName_; }
    void SetUserName(const QString &value);
    QString Domain() const { return domain_; }
    void SetDomain(const QString &value);
    QString Password() const { return password_; }
    void SetPassword(const QString &value);
    // True once OK was taken with the user name and the domain filled in.
    bool Success() const { return success_; }

    QLineEdit *DomainBox() const { return txtDomain_; }
    QLineEdit *UserBox() const { return txtUser_; }
    QLineEdit *PasswordBox() const { return txtPass_; }
    QPushButton *OkButton() const { return cmdOk_; }
    QPushButton *CancelButton() const { return cmdCancel_; }

    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void DomainEdited(const QString &text);

    QLineEdit *txtDomain_;
    QLineEdit *txtUser_;
    QLineEdit *txtPass_;
    QPushButton *cmdOk_;
    QPushButton *cmdCancel_;
    QString userName_;
    QString domain_;
    QString password_;
    QString domainShown_; // the domain box's text before the last edit
    bool success_ = false;
};

} // namespace Quillmark5
