#pragma once
// The start-up window and About box: at program start it sets the product's name, title and
// version, shows the title panel for 2000 ms and hands over to the main window; later the main
// window shows it again as the About box, with the about panel and a Back button.
#include "platform/controls.h"
#include "platform/forms.h"

namespace QZ07_98 {

class frmAbout : public vb::Form {
    Q_OBJECT
public:
    frmAbout();

    vb::Panel3D *pnlVorqTitle;
    vb::Image *imgVorq;
    vb::Label *lblAboutYear;
    vb::Label *lblAboutDate;
    vb::Label *lblVer;

    vb::Panel3D *pnlAbout;
    vb::Image *imgMakerLogo;
    vb::Label *lblMakerWeb;
    vb::Frame *fraAboutProducts;
    vb::Frame *fraAboutNews;
    vb::CommandButton *cmdAboutSwitch;
    vb::CommandButton *cmdAboutClose;

    vb::TimerControl *Timer1;

    void Timer1_Timer();
    void cmdAboutClose_Click();
    void cmdAboutSwitch_Click();

    // The web addresses behind the about panel's links.
    static QString MakerAddress();
    static QString NewsletterAddress();

protected:
    void Form_Load() override;

private:
    vb::Label *AddLink(QWidget *parent, const QString &name, const QString &caption, const QString &address,
                       int top);
    void ShowAboutFrame(int frame);
};

} // namespace QZ07_98
