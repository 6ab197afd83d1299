/*
 * Lays out the second row of a question window and fills the question with a newly drawn sequence.
 * The constructor places the pieces from right to left along one row cursor, switching the look as
 * it goes, then passes the row's end to FinishLayout. NewProblem keeps the draw in the members and
 * writes the three ranks, the term count and the sum into the boxes.
 */
#include "topics/algebra/yyy.h"

#include "platform/basic.h"
#include "topics/common/boxes.h"

namespace {
QString U8(const char* s) { return QString::fromUtf8(s); }
}  // namespace

yyy::yyy() : SumQuestionWindow(QStringLiteral("yyy")) {
  UseWordLook();
  Label8 = Sign(row1_, "Label8", U8("،"), kRow1Top);
  topics::algebra::ReadingRow row(kRowRight);
  UseLetterLook();
  Label2 = Word(row, "Label2", U8("ح"), Row2Top());
  UseIndexLook();
  Text5 = IndexBox(row, Label2, "Text5", " ");
  UseWordLook();
  Label3 = Word(row, "Label3", U8("وسط هندسى بين"), Row2Top());
  UseLetterLook();
  Label5 = Word(row, "Label5", U8("ح"), Row2Top());
  UseIndexLook();
  Text4 = IndexBox(row, Label5, "Text4", " ");
  UseWordLook();
  Label4 = Sign(row, "Label4", U8("،"), Row2Top());
  UseLetterLook();
  Label6 = Word(row, "Label6", U8("ح"), Row2Top());
  UseIndexLook();
  Text6 = IndexBox(row, Label6, "Text6", " ");
  UseWordLook();
  Label9 = Word(row, "Label9", U8("اوجد المتتابعة"), Row2Top());
  FinishLayout(row.Right());
  // Here the help button stands below the question frame, at its left end.
  Command2->Move(Shape1->Left(), Shape1->Top() + Shape1->Height() + 90);
}

// One reseed before the search; a sequence without a pair is drawn again from a.
void yyy::NewProblem() {
  platform::Randomize();
  const topics::sequences::MeanTerm e = topics::sequences::DrawMeanTerm();
  FirstTerm = e.a;
  CommonDiff = e.d;
  TermCount = e.n;
  MeanRank = e.m;
  Terms = e.terms;
  LowerTerms = e.lower;
  UpperTerms = e.upper;
  LowRank = e.ranks.i;
  HighRank = e.ranks.j;
  BlankAnswers();
  // The boxes' numbers do not follow the row, which reads Text5, Text4, Text6: MeanRank stands
  // first there.
  topics::WriteBox(Text4, LowRank);
  topics::WriteBox(Text5, MeanRank);
  topics::WriteBox(Text6, HighRank);
  topics::WriteBox(Text8, TermCount);
  topics::WriteBox(Text7, e.s);
}
