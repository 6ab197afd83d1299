/*
 * Lays out the question's second row from right to left and fills it from a random draw.
 * NewProblem keeps the sequence in the members, calls BlankAnswers before it writes, and shows
 * only the given numbers.
 */
#include "topics/algebra/yyyy.h"

#include "platform/basic.h"
#include "topics/algebra/sequences.h"
#include "topics/common/boxes.h"

namespace {
QString U8(const char* s) { return QString::fromUtf8(s); }
}  // namespace

yyyy::yyyy() : SumQuestionWindow(QStringLiteral("yyyy")) {
  topics::algebra::ReadingRow row(kRowRight);
  UseWordLook();
  Label8 = Sign(row, "Label8", U8("،"), Row2Top());
  UseLetterLook();
  Label2 = Word(row, "Label2", U8("ح"), Row2Top());
  UseIndexLook();
  Text5 = IndexBox(row, Label2, "Text5", " ");
  UseWordLook();
  Label3 = Sign(row, "Label3", "=", Row2Top());
  UseGivenLook();
  Text4 = Number(row, "Text4", " ", 1500, Row2Top());
  UseWordLook();
  Label9 = Word(row, "Label9", U8("اوجد المتتابعة"), Row2Top());
  FinishLayout(row.Right());
}

void yyyy::NewProblem() {
  platform::Randomize();
  const topics::sequences::SumAndTerm e = topics::sequences::DrawSumAndTerm();
  FirstTerm = e.a;
  CommonDiff = e.d;
  TermCount = e.n;
  KnownRank = e.k;
  BlankAnswers();
  // Text4 stands after the equals sign and takes the term's value; Text5, the index, takes its
  // rank.
  topics::WriteBox(Text4, e.v);
  topics::WriteBox(Text5, e.k);
  topics::WriteBox(Text8, e.n);
  topics::WriteBox(Text7, e.s);
}
