/*
 * Builds the look of the dialogs from one of two colour tables. The skin's name picks the table,
 * which then feeds both a palette and a style sheet, so that what Qt paints from either one
 * agrees. The style sheet is a template whose %names are replaced by the table's colours;
 * DialogSizesSheet makes a second, separate sheet that holds sizes and no colours. UseDialogLook
 * applies the parts to the application: the style, the palette, then the sheet.
 */
#include "app/dialoglook.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>

namespace {

// The colours of one look, after the skins' own panels and buttons.
struct TLook {
  const char* top;        // the dialog's gradient
  const char* bottom;
  const char* text;
  const char* dim;        // disabled text
  const char* line;       // group frames
  const char* head;       // group titles
  // Written as rgba() with an alpha value, which a style sheet reads but QColor's name parser does
  // not. It is for the sheet alone, and DialogPalette must not pass it to QColor.
  const char* panel;      // inside a group
  const char* well;       // fields and lists
  const char* wellEdge;
  const char* wellOff;    // a disabled field
  const char* btnTop;
  const char* btnBottom;
  const char* btnEdge;
  const char* btnText;
  const char* litTop;     // a button under the pointer
  const char* litBottom;
  const char* litEdge;
  const char* litText;
  const char* btnOff;     // a disabled button
  const char* focus;      // the keyboard's place, clear in either look
  const char* pick;       // selection
  const char* pickText;
  // Reaches just the labels whose object name is LProblem, as the next field reaches those named
  // LSaved.
  const char* problem;
  const char* done;
};

// Filled by position, so a new field has to go in at the same place in the struct and in both
// tables. Every field is a plain string, so two swapped colours would still compile.
constexpr TLook kDark = {"#1d2558", "#130e36", "#e8eeff", "#6f7aa8", "#5a6cc0", "#ffce60",
                         "rgba(6, 8, 26, 110)", "#0a0d26", "#4656a0", "#12163a",
                         "#3a4ea0", "#18205a", "#7892e6", "#e2eaff", "#5a7ae0", "#2c44b4",
                         "#bee0ff", "#ffffff", "#1a2048", "#ffc850", "#4d6fe0", "#ffffff",
                         "#ff9a8a", "#a8e6a0"};
constexpr TLook kLight = {"#f6f9ff", "#d9e3f4", "#14204a", "#8290b0", "#5a6c9c", "#963c00",
                          "rgba(255, 255, 255, 120)", "#ffffff", "#5a6c9c", "#e8ecf4",
                          "#fcfdff", "#c4d2ea", "#384a78", "#14204a", "#fff4be", "#ffc450",
                          "#aa5000", "#3c1800", "#e4e9f2", "#c86400", "#3c64c8", "#ffffff",
                          "#b00000", "#1e6e28"};

QString Sheet(const TLook& k) {
  // Each selector starts with QDialog, or with QMessageBox, which is a QDialog too; that keeps an
  // application-wide sheet off the other windows. Between rules of equal weight the later one
  // wins, so the order of a button's states counts: pressed comes after hover because a pressed
  // button is usually also under the pointer, and disabled comes last.
  QString s = QStringLiteral(R"(
QDialog { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %top, stop:1 %bottom); color: %text; border: 1px solid %line; }
QDialog QLabel, QDialog QCheckBox, QDialog QRadioButton { color: %text; }
QDialog QCheckBox::indicator, QDialog QRadioButton::indicator { width: 13px; height: 13px; border: 1px solid %btnEdge; background-color: %well; }
QDialog QCheckBox::indicator { border-radius: 3px; }
QDialog QRadioButton::indicator { border-radius: 6px; }
QDialog QCheckBox::indicator:checked, QDialog QRadioButton::indicator:checked { background-color: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 %focus, stop:0.5 %focus, stop:0.62 %well, stop:1 %well); }
QDialog QCheckBox::indicator:hover, QDialog QRadioButton::indicator:hover { border-color: %litEdge; }
QDialog QCheckBox::indicator:disabled, QDialog QRadioButton::indicator:disabled { border-color: %line; background-color: %wellOff; }
QDialog QLabel:disabled, QDialog QCheckBox:disabled, QDialog QRadioButton:disabled { color: %dim; }
QDialog QCheckBox:focus, QDialog QRadioButton:focus { color: %focus; }
QDialog QGroupBox { color: %head; background-color: %panel; border: 1px solid %line; border-radius: 6px; margin-top: 6px; }
QDialog QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 4px; padding: 0px 2px; color: %head; }
QDialog QPushButton, QDialog QToolButton { color: %btnText; background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %btnTop, stop:1 %btnBottom); border: 1px solid %btnEdge; border-radius: 4px; padding: 0px 6px; }
QDialog QToolButton { padding: 0px; border-radius: 2px; }
QMessageBox QPushButton { min-width: 64px; min-height: 22px; }
QDialog QPushButton:hover, QDialog QToolButton:hover { color: %litText; background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %litTop, stop:1 %litBottom); border-color: %litEdge; }
QDialog QPushButton:pressed, QDialog QToolButton:pressed { background-color: %btnBottom; }
QDialog QPushButton:default { border-color: %litEdge; }
QDialog QPushButton:focus, QDialog QToolButton:focus { border: 2px solid %focus; }
QDialog QPushButton:disabled, QDialog QToolButton:disabled { color: %dim; background-color: %btnOff; border-color: %line; }
QDialog QLineEdit, QDialog QListWidget, QDialog QComboBox { color: %text; background-color: %well; border: 1px solid %wellEdge; border-radius: 3px; selection-background-color: %pick; selection-color: %pickText; }
QDialog QComboBox { padding: 0px 4px; }
QDialog QLineEdit:focus, QDialog QListWidget:focus, QDialog QComboBox:focus { border: 2px solid %focus; }
QDialog QLineEdit:disabled, QDialog QListWidget:disabled, QDialog QComboBox:disabled { color: %dim; background-color: %wellOff; border-color: %line; }
QDialog QListWidget::item:selected { color: %pickText; background-color: %pick; }
QDialog QComboBox QAbstractItemView { color: %text; background-color: %well; border: 1px solid %wellEdge; selection-background-color: %pick; selection-color: %pickText; }
QDialog QLabel#LProblem { color: %problem; }
QDialog QLabel#LSaved { color: %done; }
)");
  // A name that begins with another name has to come before it: %wellEdge and %wellOff before
  // %well, %pickText before %pick. With %well first, the dark table would turn %wellEdge into
  // #0a0d26Edge, which is no colour.
  const std::pair<const char*, const char*> fill[] = {
      {"%top", k.top},         {"%bottom", k.bottom},       {"%text", k.text},
      {"%dim", k.dim},         {"%line", k.line},           {"%head", k.head},
      {"%panel", k.panel},     {"%wellEdge", k.wellEdge},   {"%wellOff", k.wellOff},
      {"%well", k.well},       {"%btnTop", k.btnTop},       {"%btnBottom", k.btnBottom},
      {"%btnEdge", k.btnEdge}, {"%btnText", k.btnText},     {"%btnOff", k.btnOff},
      {"%litTop", k.litTop},   {"%litBottom", k.litBottom}, {"%litEdge", k.litEdge},
      {"%litText", k.litText}, {"%focus", k.focus},         {"%pickText", k.pickText},
      {"%pick", k.pick},       {"%problem", k.problem},     {"%done", k.done}};
  // Each pass replaces every occurrence in the whole sheet. No colour contains a percent sign, so
  // a value put in by one pass is not changed by a later one.
  for (const auto& [name, colour] : fill) s.replace(QLatin1String(name), QLatin1String(colour));
  return s;
}

}  // namespace

bool LightSkin(const std::string& skin) {
  // Every other name gets the dark table, so an unknown skin still has a complete look.
  return QString::fromStdString(skin).compare(QStringLiteral("daylight"), Qt::CaseInsensitive) == 0;
}

QPalette DialogPalette(bool light) {
  const TLook& k = light ? kLight : kDark;
  // Takes the #rrggbb fields only; every field used below has that form in both tables.
  const auto c = [](const char* name) { return QColor(QLatin1String(name)); };
  QPalette p;
  // Each role gets one flat colour here, so the window and the buttons take the lower end of their
  // gradients.
  p.setColor(QPalette::Window, c(k.bottom));
  p.setColor(QPalette::WindowText, c(k.text));
  p.setColor(QPalette::Base, c(k.well));
  p.setColor(QPalette::AlternateBase, c(k.wellOff));
  p.setColor(QPalette::Text, c(k.text));
  p.setColor(QPalette::PlaceholderText, c(k.dim));
  p.setColor(QPalette::Button, c(k.btnBottom));
  p.setColor(QPalette::ButtonText, c(k.btnText));
  p.setColor(QPalette::Highlight, c(k.pick));
  p.setColor(QPalette::HighlightedText, c(k.pickText));
  p.setColor(QPalette::ToolTipBase, c(k.well));
  p.setColor(QPalette::ToolTipText, c(k.text));
  p.setColor(QPalette::Light, c(k.btnEdge));
  p.setColor(QPalette::Mid, c(k.line));
  p.setColor(QPalette::Dark, c(k.top));
  // The calls above set a role for all colour groups at once, the disabled one included. These
  // overrides therefore have to follow them, or they would be overwritten.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, c(k.dim));
  p.setColor(QPalette::Disabled, QPalette::Base, c(k.wellOff));
  return p;
}

// Picks the table by the same test as DialogPalette; give both the same flag, or text and
// background may come from different looks.
QString DialogStyleSheet(bool light) { return Sheet(light ? kLight : kDark); }

QString DialogSizesSheet(double factor) {
  // Rounds to the nearest pixel but never below 1, so a small factor cannot make a frame vanish.
  // At 1.5, 13 becomes 20 (from 19.5), 3 becomes 5 and 2 becomes 3; at 0.2, 2 gives 0.4 and is
  // raised to 1.
  const auto px = [factor](double v) { return QString::number(std::max(1L, std::lround(v * factor))); };
  // The radio button's radius is half of the side already rounded, in whole pixels, so it never
  // exceeds half the side and the indicator stays round: at 1.5 the side is 20 and the radius 10,
  // at 1 they are 13 and 6, as in the application's sheet. The selectors need no QDialog prefix,
  // since this sheet is set on a single dialog.
  return QStringLiteral(
             "QCheckBox::indicator, QRadioButton::indicator { width: %1px; height: %1px; }"
             "QRadioButton::indicator { border-radius: %2px; }"
             "QCheckBox::indicator { border-radius: %3px; }"
             "QPushButton:focus, QToolButton:focus, QLineEdit:focus, QListWidget:focus,"
             " QComboBox:focus { border-width: %4px; }")
      .arg(px(13), QString::number(std::max(1L, std::lround(13 * factor)) / 2), px(3), px(2));
}

void UseDialogLook(const std::string& skin) {
  // A later skin change that finds Fusion in place keeps it. QApplication takes ownership of the
  // style created here.
  if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const bool light = LightSkin(skin);
  QApplication::setPalette(DialogPalette(light));
  // Replaces the whole previous sheet, so no rule of the last skin stays behind.
  qApp->setStyleSheet(DialogStyleSheet(light));
}
