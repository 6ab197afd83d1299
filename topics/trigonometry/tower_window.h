#pragma once

// The twins of the tower seen at two elevation angles, a distance apart: the angle at the
// top in the triangle of the two sightings, the nearer line of sight by the sine rule, the
// angle at the top in the right triangle, then the side each twin wants from there. The two
// differ only in what their table of differences says.

#include <QString>

#include "topics/trigonometry/heights_window.h"

namespace topics::trig {

struct TowerDifferences {
  QString request;                // the question's last words
  const char *questionFrame, *solutionFrame;
  bool squares;                   // small rounded squares around the wanted sides' letters
  QString wantedSide;             // the side the last sine rule gives
  bool oppositeIsBeta;            // its opposite angle: β, or 90 − β
  bool distanceStep;              // the observer's distance, the wanted side plus d
  platform::Colour headings, steps;
  platform::Colour figure;
  int figureWidth;                // pixels
};

class TowerWindow : public HeightsWindow {
  Q_OBJECT

 public:
  TowerWindow(const QString& name, const TowerDifferences& differences);

  // Question: its wording in Label1 .. Label3 and the request in Label4; the first angle of
  // elevation, the distance walked and the second angle in Text1 .. Text3.
  forms::Label *Label1, *Label2, *Label3, *Label4;
  forms::TextBox *Text1, *Text2, *Text3;
  forms::Shape *questionFrame, *solutionFrame;
  forms::CommandButton* Command4;  // "امسح": back to the question

  // The figure: the lines D A, A B, C A and B D; the letters ج, ب, د, أ; the angle at D,
  // the angle at C and the distance D C.
  forms::Line *Line1, *Line2, *Line3, *Line4;
  forms::Label *Label8, *Label9, *Label10, *Label11;
  forms::TextBox *Text4, *Text5, *Text6;

  DifferenceRow acd;   // ق(ج أ د) = β − α
  SineRow ac;          // أج from triangle A C D
  DifferenceRow abc;   // ق(ج أ ب) = 90 − β
  SineRow wanted;      // the wanted side from triangle A B C
  forms::Label *Label46 = nullptr, *Label47 = nullptr;
  forms::TextBox* Text27 = nullptr;  // the observer's distance, where the twin asks for it

  const TowerDifferences& differences;

  void Command1_Click();
  void Command4_Click();

 protected:
  // Every text box of the window at 26 points.
  void BeforeFirstQuestion() override;

 private:
  void LayOutQuestion();
  void LayOutFigure();
};

}  // namespace topics::trig
