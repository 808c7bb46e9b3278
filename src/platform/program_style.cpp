/*
 * Keeps the desktop's style for every control except scroll bars. Their drawing, part rectangles,
 * hit testing, size, two metrics and six behaviour hints are all forwarded to a separately created
 * classic style. m_scrollBars owns that style; when the factory cannot create it, the pointer is
 * null and every call falls through to the base proxy. The forwarding methods have to stay in
 * step, since a bar drawn by one style but measured or hit by another would place its handle where
 * clicks do not reach it. Check box and option button click rectangles are widened to the whole
 * control.
 */
#include "platform/program_style.h"

#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>

namespace vb {

namespace {

// Only the bar's thickness and the smallest handle length come from the classic style; every other
// metric stays with the desktop style.
bool IsScrollBarMetric(QStyle::PixelMetric metric)
{
    return metric == QStyle::PM_ScrollBarExtent || metric == QStyle::PM_ScrollBarSliderMin;
}

// These hints decide how clicks, the context menu and auto-hiding behave on a bar; taking them
// from the classic style keeps that behaviour matched to how it draws the bar.
bool IsScrollBarHint(QStyle::StyleHint hint)
{
    switch (hint) {
    case QStyle::SH_ScrollBar_MiddleClickAbsolutePosition:
    case QStyle::SH_ScrollBar_ScrollWhenPointerLeavesControl:
    case QStyle::SH_ScrollBar_ContextMenu:
    case QStyle::SH_ScrollBar_RollBetweenButtons:
    case QStyle::SH_ScrollBar_LeftClickAbsolutePosition:
    case QStyle::SH_ScrollBar_Transient:
        return true;
    default:
        return false;
    }
}

} // namespace

// QStyleFactory::create returns null for a style name the platform does not offer, which every
// method below checks before forwarding.
ProgramStyle::ProgramStyle() : m_scrollBars(QStyleFactory::create(QStringLiteral("Windows"))) {}

ProgramStyle::~ProgramStyle() = default;

void ProgramStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (!qobject_cast<QScrollBar *>(widget))
        return;
    // Set after the base polish so that the palette it produced is the one changed; only the face
    // roles the classic bar draws with are overridden.
    QPalette p = widget->palette();
    p.setColor(QPalette::Button, QColor(0xc0, 0xc0, 0xc0));
    p.setColor(QPalette::Light, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Midlight, QColor(0xdf, 0xdf, 0xdf));
    p.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
    widget->setPalette(p);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                      const QWidget *widget) const
{
    // Drawing, part rectangles and hit testing all come from the same style, so the handle is hit
    // where it is drawn.
    if (control == CC_ScrollBar && m_scrollBars)
        m_scrollBars->drawComplexControl(control, option, painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                                   const QWidget *widget) const
{
    if (control == CC_ScrollBar && m_scrollBars)
        return m_scrollBars->subControlRect(control, option, sub, widget);
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

QStyle::SubControl ProgramStyle::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                                       const QPoint &pos, const QWidget *widget) const
{
    if (control == CC_ScrollBar && m_scrollBars)
        return m_scrollBars->hitTestComplexControl(control, option, pos, widget);
    return QProxyStyle::hitTestComplexControl(control, option, pos, widget);
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (IsScrollBarMetric(metric) && m_scrollBars)
        return m_scrollBars->pixelMetric(metric, option, widget);
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                            QStyleHintReturn *returnData) const
{
    if (IsScrollBarHint(hint) && m_scrollBars)
        return m_scrollBars->styleHint(hint, option, widget, returnData);
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                     const QWidget *widget) const
{
    if (type == CT_ScrollBar && m_scrollBars)
        return m_scrollBars->sizeFromContents(type, option, size, widget);
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

QRect ProgramStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    // The option's rectangle covers the caption as well as the indicator; with no option there is
    // no rectangle to return, so the base decides.
    if ((element == SE_CheckBoxClickRect || element == SE_RadioButtonClickRect) && option)
        return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}

} // namespace vb
