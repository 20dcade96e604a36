// SPDX-License-Identifier: GPL-3.0-or-later
#include "topic/SentencesMode.h"

#include <algorithm>

#include "app/Controls.h"
#include "app/Modal.h"
#include "app/Program.h"
#include "app/Twips.h"
#include "app/WindowPlacement.h"
#include "content/Catalogue.h"
#include "content/FileNames.h"
#include "content/Vocabulary.h"
#include "topic/SentencesDialog.h"
#include "topic/TopicPage.h"
#include "topic/WordLabel.h"

using content::SentenceStyle;

// Wires the page's three sentence timers into one chain. Each handler stops its own timer and
// starts the next: LabelTimer2 runs showCaption, SoundTimer2 runs speak, TimerContinue runs
// offerChoice. Their delays come from this class and from the topic record.
SentencesMode::SentencesMode(TopicPage& page) : page_(page) {
    const content::TopicRecord& record = page_.record();
    page_.LabelTimer2.setInterval(CaptionDelayMs);
    page_.LabelTimer2.setHandler([this] { showCaption(); });
    page_.SoundTimer2.setInterval(record.soundDelayMs);
    page_.SoundTimer2.setHandler([this] { speak(); });
    page_.TimerContinue.setInterval(record.dialogDelayMs);
    page_.TimerContinue.setHandler([this] { offerChoice(); });
}

// Looks up the first occurrence of `sentence` in the sequence. For example, with {0, 3, 5}, 3
// gives 5, while 5 (the end) and 4 (not found) both give -1.
int SentencesMode::nextSentence(int sentence) const {
    const std::vector<int>& sequence = page_.record().sentenceSequence;
    const auto it = std::find(sequence.begin(), sequence.end(), sentence);
    if (it == sequence.end() || it + 1 == sequence.end()) return -1;
    return *(it + 1);
}

// Only the sequence's final entry counts as last; an empty sequence has no last sentence.
bool SentencesMode::isLast(int sentence) const {
    const std::vector<int>& sequence = page_.record().sentenceSequence;
    return !sequence.empty() && sequence.back() == sentence;
}

// An empty sequence leaves run_, SentenceIndex and the timers untouched. Otherwise, bumping run_
// makes any dialog still open from an earlier run stale.
void SentencesMode::start() {
    const std::vector<int>& sequence = page_.record().sentenceSequence;
    if (sequence.empty()) return;  // a topic without sentences
    ++run_;
    SentenceIndex = int16_t(sequence.front());
    showDisplays(SentenceIndex);
    page_.LabelTimer2.start();
}

// Bumping run_ is what makes afterChoice return early for a dialog that is still up. Stopping all
// three timers cuts the chain at whichever step it has reached.
void SentencesMode::stop() {
    ++run_;
    page_.LabelTimer2.stop();
    page_.SoundTimer2.stop();
    page_.TimerContinue.stop();
}

// Inset style loads the sentence's picture into the inset picture and names it with the sentence
// text for screen readers. Frames style shows Shape1(sentence) unless the variant lists the
// sentence as frameless. In every style the overlays tied to this sentence are shown, and the
// listener is told last.
void SentencesMode::showDisplays(int sentence) {
    const content::TopicRecord& record = page_.record();
    const variants::PageVariant& variant = page_.variant();
    if (record.sentenceStyle == SentenceStyle::Inset) {
        if (PictureBox* picture = page_.insetPicture()) {
            picture->loadFile(Program::current().picturePath(page_.topic().sentencePictureName(sentence)));
            picture->setAccessibleName(page_.topic().sentence(sentence).value_or(QString()).simplified());
        }
        if (PictureBox* box = page_.insetBox()) box->show();
    } else if (record.sentenceStyle == SentenceStyle::Frames) {
        const auto& frameless = variant.framelessSentences;
        if (std::find(frameless.begin(), frameless.end(), sentence) == frameless.end()) {
            if (RoundedShape* frame = page_.shape1(sentence)) frame->show();
        }
    }
    for (const variants::Overlay& overlay : variant.overlays) {
        if (overlay.sentence != sentence) continue;
        if (PictureBox* picture = page_.overlay(overlay.name)) picture->show();
    }
    page_.sentenceListener().sentenceShown(page_, sentence);
}

// Unlike showDisplays, this hides every overlay of the variant, not only this sentence's, and it
// hides Shape1 whatever the style. The inset box is not hidden here.
void SentencesMode::hideDisplays(int sentence) {
    if (RoundedShape* frame = page_.shape1(sentence)) frame->hide();
    for (const variants::Overlay& overlay : page_.variant().overlays) {
        if (PictureBox* picture = page_.overlay(overlay.name)) picture->hide();
    }
    page_.sentenceListener().sentenceHidden(page_, sentence);
}

// The caption is padded with a space on each side before it is fitted. placeCaption must come
// after this, because it reads the fitted label's width.
void SentencesMode::showCaption() {
    page_.LabelTimer2.stop();
    const int sentence = SentenceIndex;
    const QString text = page_.topic().sentence(sentence).value_or(QString());
    page_.label()->setFittedCaption(QStringLiteral(" ") + text + QStringLiteral(" "));
    placeCaption();
    page_.label()->show();
    page_.SoundTimer2.start();
}

void SentencesMode::placeCaption() {
    const variants::PageVariant& variant = page_.variant();
    WordLabel* label = page_.label();
    const int sentence = SentenceIndex;
    const int width = twips::width(label);
    // Centring "on the window" uses the page's normal width: the label lies on the page picture,
    // which keeps its place and size whatever the window's state.
    const int windowWidth = placement::NormalWidth;
    int left = 0;
    int top = 0;
    switch (variant.sentenceLabel) {
        case variants::SentenceLabel::UnderInset: {
            const PictureBox* box = page_.insetBox();
            // Without an inset box, the box is assumed to be centred on the normal width. Example:
            // a box at left 3000, width 4000, and a label 2000 wide give left = 3000 + 2000 − 1000
            // = 4000.
            const int boxLeft = box ? twips::left(box) : (windowWidth - variant.inset.width) / 2;
            const int boxWidth = box ? twips::width(box) : variant.inset.width;
            left = boxLeft + boxWidth / 2 - width / 2;
            top = variant.sentenceLabelTop;
            break;
        }
        case variants::SentenceLabel::WindowCentred:
            left = (windowWidth - width) / 2;
            top = variant.sentenceLabelTop;
            break;
        case variants::SentenceLabel::AboveFrame: {
            const RoundedShape* frame = page_.shape1(sentence);
            if (!frame) {
                // A layout without this frame: the sentence stands centred in the lower part.
                left = (windowWidth - width) / 2;
                top = 6000;
                break;
            }
            // The label is centred over the frame, then pulled in from the right edge, then
            // clamped to LeftMargin. The left clamp comes last, so it wins.
            left = twips::left(frame) + twips::width(frame) / 2 - width / 2;
            if (variant.sentenceRightEdge > 0 && left > variant.sentenceRightEdge - width)
                left = variant.sentenceRightEdge - width;
            if (variant.frameLeftClamp && left < LeftMargin) left = LeftMargin;
            // Example: a frame top of 500 with a gap of 400 gives 100, which is below 290. The
            // label then goes 30 below the frame's bottom instead.
            top = twips::top(frame) - variant.frameLabelGap;
            if (top < MinTopAboveFrame) top = twips::top(frame) + twips::height(frame) + GapBelowFrame;
            break;
        }
    }
    // Applies the right-edge limit to the other two label styles; AboveFrame applied it earlier,
    // before its left clamp.
    if (variant.sentenceLabel != variants::SentenceLabel::AboveFrame && variant.sentenceRightEdge > 0 &&
        left > variant.sentenceRightEdge - width) {
        left = variant.sentenceRightEdge - width;
    }
    // A fixed top overrides any computed top. If several entries name the sentence, the last one
    // wins.
    for (const variants::FixedLabelTop& fixed : variant.fixedLabelTops) {
        if (fixed.sentence == sentence) top = fixed.top;
    }
    twips::move(label, left, top);
}

// Repeat restarts the chain here, so it replays the sound and offers the dialog again without
// redrawing the caption.
void SentencesMode::speak() {
    page_.SoundTimer2.stop();
    PlaySound(page_.topic().sentenceSoundName(SentenceIndex));
    page_.TimerContinue.start();
}

// Button 0 stays disabled while the dialog is up. On the last sentence Next is disabled, and the
// topic's sentences are marked done only when CurrentTopic is in range. run_ is captured so that
// the callback can tell whether this run survived.
void SentencesMode::offerChoice() {
    page_.TimerContinue.stop();
    AppState& s = appState();
    SentencesDialog* dialog = page_.sentencesDialog();
    page_.button(0)->setEnabled(false);
    if (isLast(SentenceIndex)) {
        dialog->command1()->setEnabled(false);
        if (s.CurrentTopic >= 0 && s.CurrentTopic < TopicCount) s.Progress.SentencesDone[size_t(s.CurrentTopic)] = True;
    } else {
        dialog->command1()->setEnabled(true);
    }
    dialog->timer1().start();
    const std::uint64_t run = run_;
    showModal(dialog, [this, run] { afterChoice(run); });
}

void SentencesMode::afterChoice(std::uint64_t run) {
    // Button 0 is re-enabled even for a stale run, before the check below.
    page_.button(0)->setEnabled(true);
    // The run was stopped while the dialog was up (the page went away): nothing follows.
    if (run != run_ || page_.PageMode != ModeId::Sentences) return;
    AppState& s = appState();
    // 1 takes down the label and the current displays, then shows the next sentence. 2 replays the
    // sound. 3 ends the mode with PageMode None. Any other value does nothing.
    switch (s.DialogChoice) {
        case 1: {
            const int next = nextSentence(SentenceIndex);
            if (next < 0) return;  // Next is not offered after the last sentence
            WordLabel* label = page_.label();
            label->hide();
            label->setCaption(QString());
            hideDisplays(SentenceIndex);
            SentenceIndex = int16_t(next);
            showDisplays(next);
            page_.LabelTimer2.start();
            break;
        }
        case 2:
            page_.SoundTimer2.start();
            break;
        case 3:
            hideDisplays(SentenceIndex);
            page_.hideSentenceDisplays();
            page_.shape3()->hide();
            page_.PageMode = ModeId::None;
            break;
        default:
            break;
    }
}
