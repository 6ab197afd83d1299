#pragma once

// A slideshow of eight trigonometric identities to prove, one a page: the page number in
// the corner steps forward and back, a double-click steps forward, a right press adds the
// proof below the identity. Nothing is computed and nothing is handed to the board.

#include <QString>
#include <array>
#include <vector>

#include "topics/common/exercise.h"
#include "topics/common/topic_window.h"

class ethbetan1 : public topics::TopicWindow {
  Q_OBJECT

 public:
  ethbetan1();

  forms::Label *Label70, *Label112, *Label172;
  forms::Shape *Shape2, *Shape12, *Shape19;
  std::array<forms::Frame*, 8> frms{}, frmg{};
  // The strokes that cross out the two terms that cancel in the fourth proof.
  forms::Line *Line1 = nullptr, *Line2 = nullptr;

  // Nothing until the first step, then 1 to 8.
  topics::MaybeNumber PageIndex;

  void Form_Load() override;
  void Form_DblClick() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Label70_MouseDown(int Button, int Shift, float X, float Y);
  void Label172_Click();

  // Hides the sixteen panels; the header stays.
  void ResetQuestion();

  // One piece of a formula row, read right to left: a text, a sign shown as it stands, a
  // raised power of the text before it, ½, or a fraction of two rows of texts and powers.
  struct Piece {
    enum Kind { Text, Glyph, Power, Half, Fraction } kind;
    QString text;
    std::vector<Piece> numerator, denominator;
  };
  using Row = std::vector<Piece>;

 private:
  void NextPage();
  void PreviousPage();
  // The caption stepped by `by`, wrapped from 9 to 1 and from 0 to 8, and its statement shown.
  void StepPage(int by);
  void LayOutHeader();
  // A panel below `top` holding the rows; returns its bottom.
  forms::Frame* AddPanel(const QString& name, const char* shapeName, double top, platform::Colour back,
                         platform::Colour frameColour, platform::Colour ink, double fontSize, const QString& face,
                         const std::vector<Row>& rows);
  // Lays the pieces right to left from `right` in a band of the given height; returns the
  // left edge reached. Labels it makes are kept in `made` in the order of the pieces. No
  // power or ½ rises above `floor`: under a fraction bar its opaque box would cut the bar.
  double LayOutPieces(QWidget* panel, const std::vector<Piece>& pieces, double right, double top, double height,
                      double fontSize, std::vector<forms::Control*>* made, double floor);
  double TextWidth(const QString& text, double fontSize) const;
  // How far above its text's top a power, and the top of ½, is raised.
  double PowerRise(double fontSize) const;
  double HalfRise(double fontSize) const;
  // How far above `top` the pieces laid in a band there reach; 0 when none rises above it.
  double Reach(const std::vector<Piece>& pieces, double top, double height, double fontSize) const;
  double PiecesWidth(const std::vector<Piece>& pieces, double fontSize) const;
  double LineHeight(double fontSize) const;
  QString NextName(const char* kind);
  int labels_ = 0, lines_ = 2, texts_ = 0;
};
