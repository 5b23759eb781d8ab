#include "app/dialogscale.h"

#include "app/dialoglook.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <cmath>

namespace {

const char* const kBaseGeometry = "zelvoriaBaseGeometry";
const char* const kBaseFontPx = "zelvoriaBaseFontPx";
const char* const kScaledStyle = "zelvoriaScaledStyle";
const char* const kScale = "zelvoriaScale";

// The application's style with the indicator, scroll bar and frame sizes
// that do not follow the font scaled by the same factor.
class TScaledStyle : public QProxyStyle {
 public:
  // Built from the style's name, so the proxy gets an instance of its own. A QProxyStyle handed
  // the application's style object would take ownership of it.
  TScaledStyle(const QString& base, double factor) : QProxyStyle(base), factor_(factor) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_ScrollBarExtent:
      case PM_ScrollBarSliderMin:
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing:
      case PM_ButtonIconSize:
      case PM_SmallIconSize:
        return int(std::lround(base * factor_));
      default:
        return base;
    }
  }

 private:
  double factor_;
};

int Scaled(int v, double f) { return int(std::lround(v * f)); }

}  // namespace

void ScaleDialog(QDialog& dialog, double factor) {
  QList<QWidget*> widgets = dialog.findChildren<QWidget*>();
  widgets.prepend(&dialog);
  const int dialogPx = dialog.property(kBaseFontPx).isValid() ? dialog.property(kBaseFontPx).toInt()
                                                               : dialog.font().pixelSize();
  for (QWidget* w : widgets) {
    if (!w->property(kBaseGeometry).isValid()) {
      w->setProperty(kBaseGeometry, w->geometry());
      // Every widget's own: under a style sheet a child no longer takes the
      // dialog's font as it changes (one in a group box even starts with the
      // application's), so each is given the dialog's size.
      w->setProperty(kBaseFontPx, w->font().pixelSize() > 0 ? w->font().pixelSize() : dialogPx);
    }
  }
  const bool identity = factor == 1;
  QStyle* style = nullptr;
  if (!identity) {
    const QString base = QApplication::style()->name();
    style = new TScaledStyle(base, factor);
    style->setParent(&dialog);
  }
  for (QWidget* w : widgets) {
    const QRect g = w->property(kBaseGeometry).toRect();
    if (const QVariant px = w->property(kBaseFontPx); px.isValid() && px.toInt() > 0) {
      QFont font = w->font();
      font.setPixelSize(Scaled(px.toInt(), factor));
      w->setFont(font);
    }
    w->setStyle(style);
    const QRect target(Scaled(g.x(), factor), Scaled(g.y(), factor), Scaled(g.width(), factor),
                       Scaled(g.height(), factor));
    if (w == &dialog) {
      dialog.setFixedSize(target.size());
      continue;
    }
    w->setGeometry(target);
    // Texts laid out to fit their captions keep fitting them, inside their box.
    if (!identity && (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) ||
                      qobject_cast<QRadioButton*>(w))) {
      int width = std::max(target.width(), w->sizeHint().width());
      if (const QWidget* box = w->parentWidget()) width = std::min(width, box->width() - target.x());
      w->resize(std::max(width, target.width()), target.height());
    }
  }
  // The style of the previous scale goes once nothing uses it.
  if (auto* old = qobject_cast<QStyle*>(dialog.property(kScaledStyle).value<QObject*>()))
    old->deleteLater();
  dialog.setProperty(kScaledStyle, QVariant::fromValue<QObject*>(style));
  dialog.setProperty(kScale, factor);
  // The sizes the look's style sheet gives in pixels grow as well.
  dialog.setStyleSheet(identity ? QString() : DialogSizesSheet(factor));
}

double ScaleOf(const QDialog& dialog) {
  const QVariant factor = dialog.property(kScale);
  return factor.isValid() ? factor.toDouble() : 1.0;
}

void CentreOver(QDialog& dialog, const QWidget& window) {
  const QPoint centre = window.mapToGlobal(window.rect().center());
  const QRect frame = dialog.frameGeometry();
  // Both move and frameGeometry count the window frame, so the title bar is included in the
  // centring. A frame of 391 x 209 around the point 400, 300 goes to 205, 196.
  dialog.move(centre - QPoint(frame.width() / 2, frame.height() / 2));
}

void OpenOver(QDialog& dialog, const QDialog& under) {
  ScaleDialog(dialog, ScaleOf(under));
  dialog.open();
  CentreOver(dialog, under);
}
