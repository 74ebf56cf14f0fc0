#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <string>

#include "ui/KeyboardHolder.h"

namespace {
// Windows by letter: E the stage editor (N the one a stage opened makes anew), P and Q its palettes,
// S a sheet, D a dialog, F a file dialog, M the main window that shows as the editor comes back from
// a minimise.
uintptr_t AsWindow(char name) { return static_cast<uintptr_t>(name); }

// Plays a story of events, one word each, and checks every answer in it:
//   aE     the system activated E
//   c3     the editor showed a window, the pointer at 3
//   l3     the keyboard left the editor, the pointer at 3; r: it came back
//   hS3    the editor hid S, the pointer at 3; "hS3!" where the manager is to be told the holder
//   oP3o=E the manager offered P, the pointer at 3 over P ('f' on the frame the manager draws for P,
//          '-' not over): E takes the keyboard
//   mP     the system may activate P; "mP!" where it may not
//   pP     the author pressed a mouse button in P
//   t      the editor checks whether to tell the manager; "t!" where it is to be told
//   gE     E is gone
// Returns the first answer that differs, empty when all hold.
std::string Play(const std::string& story) {
  cKeyboardHolder holder;
  std::istringstream words(story);
  for (std::string word; words >> word;) {
    char op = word[0];
    uintptr_t window = word.size() > 1 ? AsWindow(word[1]) : 0;
    int32_t at = word.size() > 2 ? std::atoi(word.c_str() + 2) : 0;
    bool marked = word.back() == '!';
    std::string wrong = " at \"" + word + "\"";
    switch (op) {
      case 'a': holder.Activated(window); break;
      case 'g': holder.Gone(window); break;
      case 'c': holder.Changed(std::atoi(word.c_str() + 1), 0); break;
      case 'l': holder.Left(std::atoi(word.c_str() + 1), 0); break;
      case 'r': holder.Returned(); break;
      case 'h':
        if (holder.Hidden(window, at, 0) != marked) return (marked ? "no tell" : "a tell") + wrong;
        break;
      case 'm':
        if (holder.MayActivate(window) == marked) return (marked ? "activated" : "refused") + wrong;
        break;
      case 'p': holder.Pressed(window); break;
      case 't':
        if (holder.ShownElsewhere() != marked) return (marked ? "no tell" : "a tell") + wrong;
        break;
      case 'o': {
        size_t equals = word.find('=');
        char where = word[equals - 1];
        char taker = static_cast<char>(holder.Offer(window, at, 0, where != '-', where == 'o'));
        if (taker != word[equals + 1]) return std::string("taken by ") + (taker ? taker : '0') + wrong;
        break;
      }
      default:
        return "no such event" + wrong;
    }
  }
  return "";
}

struct cStory {
  const char* m_pStory;
  const char* m_pWhy;
};

void ExpectStories(std::initializer_list<cStory> stories) {
  for (const cStory& story : stories) EXPECT_EQ(Play(story.m_pStory), "") << story.m_pWhy << ": " << story.m_pStory;
}
}  // namespace

TEST(KeyboardHolder, AnOfferIsTakenWhereTheAuthorMayHaveClickedElseTheEditorKeepsItsAnswer) {
  ExpectStories({
      {"oP1o=P oQ1-=Q", "nothing known yet: the manager decides"},
      {"aE c1 oP2o=P", "a click on a palette's title bar: the pointer moved onto it"},
      {"aE c1 oP2o=P aP oE3o=E", "then a click on the editor's title bar gives it back"},
      {"aE c1 oE1-=E", "the window that has the keyboard, the pointer anywhere: the manager's focus goes with it"},
      {"aE c1 aP oP1o=P", "a click in a palette's body: the press activated it before the offer came"},
      {"aE c1 oP2-=E", "a window the manager falls back on as another closes, the pointer elsewhere"},
      {"aE c1 oP1o=E", "a palette mapped anew under the pointer at rest"},
      {"aE c1 oP5-=E", "a palette mapped anew, the pointer on the desktop"},
      {"aE c1 oP2o=P aE c1 oQ3o=Q", "the pointer moved again after another change: a click"},
      {"aE c1 oP2o=P aP oE1o=E",
       "the pointer back where it rested at the last change: it moved meanwhile, so the offer may be a click"},
      {"aE hE1 aS c1 oS1-=S c2 aE hS2! oE2-=E oP2o=E oQ2-=E",
       "a sheet closes with the pointer resting over a palette: the windows its end showed again are offered"},
      {"aE oE1-=E aD c1 oD1-=D hD2! aE oP2o=E oP2o=E",
       "a dialog closes over a palette: the manager's fallback and its offer as the editor tells it"},
      {"aE oE1-=E aD c1 oD1-=D hD5! aE oP5-=E", "a dialog closes, the pointer on the desktop"},
      {"aE oE1-=E aF c1 oF1-=F hF2! gE aN c2 c2 oN2-=N oP2o=N oP2o=N",
       "a stage opened by the keys, its palette showing under the pointer: the open dialog's close offers twice"},
      {"aE oE1-=E l3 oP3o=E", "a minimise: the manager takes the keyboard away and hands a palette it as the editor goes"},
      {"aE oE1-=E l3 hE3! hP3 c3 c3 r aE oM3-=E oE3-=E oP3o=E",
       "a restore, the pointer resting on the palette's status bar: the window that had it before"},
      {"aE oE1-=E l3 hE3! hP3 c3 c3 r aE oP3o=E oP4o=P", "after the restore a click on the palette's title bar"},
      {"aE oE1-=E l1 r aP oE1o=E",
       "another program's window came and went, then a click on the editor's title bar where the pointer "
       "rested as the keyboard left: it may have left and come back unseen"},
      {"aE l1 oE6-=E", "another program's window went: the manager falls back on the holder"},
      {"aE l1 oP2-=E", "back from another program, the manager's choice away from the pointer: the holder"},
      {"aE l1 oP1o=E", "back from another program by the manager's keys, the pointer resting over a palette"},
      {"aE l1 oP2f=P", "from another program, a click on a palette's title bar"},
      {"aE l1 oP1f=P",
       "from another program, a click on a palette's title bar where the pointer had come to rest before the "
       "editor learnt the keyboard left"},
      {"aE l1 oP1o=E r aE c1 oP1f=E",
       "back in the editor, the manager's own offers under a resting pointer: declined as before"},
      {"aE gE oP1o=P", "the holder is gone: the manager decides"},
  });
}

TEST(KeyboardHolder, TheManagerIsToldOnlyWhereTheWindowItShowedActiveGoes) {
  ExpectStories({
      {"aE oE1-=E hE1! hE1", "the window the manager shows active hidden: told once"},
      {"aE oE1-=E aP hP1", "a palette activated by a click in it: the manager still shows the editor"},
      {"aE oE1-=E oP2o=P hE2 hP2!", "a palette taken on its title bar: the manager shows the palette"},
      {"aE c1 oP1o=E hP1 hE1!", "an offer declined: the manager shows the holder"},
      {"aE oE1-=E gE hE1", "a window gone: nothing to tell of it"},
  });
}

TEST(KeyboardHolder, ADeclinedOfferRefusesThatWindowItsActivationOnce) {
  ExpectStories({
      {"aE c1 oP1o=E mP! mP", "the offered window's activation refused, then no longer"},
      {"aE c1 oP1o=E mE mP!", "other windows activate meanwhile"},
      {"aE c1 oP1o=E oQ2o=Q mP", "the next offer ends the refusal"},
      {"aE c1 oP2o=P mP", "a taken offer refuses nothing"},
      {"aE c1 oP1o=E gP mP", "a window gone is refused nothing"},
  });
}

// A click inside a window reaches the editor as the manager's offer and then the press, which the
// manager passes on after it; a click on a title bar as the offer alone. Where the pointer rested since
// the editor's last change, the offer is declined like the manager's own, which repeat for a window
// under the pointer; the press that follows shows it was the author's and activates the window. Once
// the press is done the editor tells the manager the window that has the keyboard where the manager
// was told another (A, a window of the moment, is offered as it asks: a change where the pointer rests).
TEST(KeyboardHolder, AfterAPressTheManagerIsToldWhereItShowsAnotherWindowThanTheOneWithTheKeyboard) {
  ExpectStories({
      {"aE hS1 c1 c1 oE1-=E oP1o=E oP1o=E oP1o=E pP mP aP t! c1 oA1-=P t oE1o=P mE!",
       "a click inside a palette where the pointer rested as a sheet closed; the manager offered it thrice"},
      {"aE hS1 c1 oE1-=E oP1o=E oP1o=E t", "a click on its title bar there is not told from the manager's own offers"},
      {"aP hS1 c1 oP1-=P oE1o=P pE mE aE t! c1 oA1-=E oP1o=E",
       "after a palette's data sheet closed, a click on the map where the pointer rested"},
      {"aE oE1-=E aF c1 oF1-=F hF2! gE aN c2 c2 oN2-=N oP2o=N oP2o=N pP mP aP t! c2 oA2-=P oN2o=P",
       "after a stage opened by the keys, a click inside the palette under the pointer"},
      {"aE oE1-=E l3 hE3! hP3 c3 c3 r aE oM3-=E oE3-=E oP3o=E pP mP aP t! c3 oA3-=P oE3o=P",
       "after a restore, a click inside the palette where the pointer rested"},
      {"aE c1 oP1o=E oE1-=E pP mP aP t!",
       "the manager's own offer of another window between the click's offer and its press"},
      {"aE c1 oP1o=E pQ mQ aQ t!", "a press that activates a window the manager was not told of"},
      {"aE c1 oP1o=E c1 pP mP! t",
       "a change since the offer: the press is the author's next click, whose offer comes first"},
      {"aE c1 oQ1o=E oP1o=E pQ mP!", "only the last offer declined was a click"},
      {"aE c1 oP2o=P aP pP t", "an offer taken: nothing to tell"},
      {"aE c1 aP oP1o=P pP t", "the press came before the offer and activated the window"},
      {"aE c1 oP1o=E gP pP t", "a window gone"},
      {"aE c1 pP aP t", "no offer of the manager's yet: it was told nothing"},
      {"aE oE1-=E hE1! pP aP t", "the window the manager showed active hidden: the manager is told as it goes"},
  });
}
