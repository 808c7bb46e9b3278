#pragma once
// The look of the program's controls: the desktop's own style, except for scroll bars, which are
// drawn, measured and hit as the classic style does them. A raised handle on a dotted groove
// shows at a glance where a list or grid stands; the default style's light handle on a darker
// groove reads the wrong way round (the groove below the handle looked like the handle).
// Check boxes and option buttons take a click anywhere on them, as the classic ones do.
#include <QProxyStyle>

#include <memory>

namespace vb {

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle();
    ~ProgramStyle() override;

    // A scroll bar takes the classic face colours: a grey raised handle on a lighter groove.
    void polish(QWidget *widget) override;
    using QProxyStyle::polish;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option, const QPoint &pos,
                                     const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
    // A check box or option button takes a click anywhere on it, beside its caption too.
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget = nullptr) const override;

private:
    std::unique_ptr<QStyle> m_scrollBars;
};

} // namespace vb
