// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/Writer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHideEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>

#include "app/Controls.h"
#include "app/Fonts.h"
#include "app/Language.h"
#include "app/Program.h"
#include "app/Twips.h"

// The answer box: a borderless one-line text box whose every key, input-method commit and paste
// goes through AnswerLine; the text box's own editing (insertion, selection, undo, its menu, drag
// and drop) never happens. A monospaced font puts each "?" exactly where its letter will go.
class AnswerBox final : public QLineEdit {
public:
    explicit AnswerBox(QWidget* parent) : QLineEdit(parent) {
        setFrame(false);
        QFont font = fonts::named(QStringLiteral("DejaVu Sans Mono"), 12);
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        setFont(font);
        setContextMenuPolicy(Qt::NoContextMenu);
        setAcceptDrops(false);
        setDragEnabled(false);
        // Keyboards that compose accents (dead keys, AltGr, compose) deliver through input methods.
        setAttribute(Qt::WA_InputMethodEnabled);
        setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    }

    AnswerLine line;
    // Enter was pressed in the box.
    std::function<void()> onEnter;

    // Shows the line's text and cursor, with nothing selected.
    void showLine() {
        if (text() != line.text()) setText(line.text());
        setCursorPosition(line.cursor());
        deselect();
    }

    // Shows the result of an operation: a refusal beeps; Enter asks for the check.
    void act(AnswerLine::Outcome outcome) {
        showLine();
        if (outcome == AnswerLine::Outcome::Beep) toolkit::beep();
        if (outcome == AnswerLine::Outcome::Check && onEnter) onEnter();
    }

    // Types the characters of `text` one by one (a key's text, an input-method commit, a paste).
    // Control characters (line breaks of a paste, Ctrl+letter) are nothing the pupil types.
    void typeText(const QString& text) {
        for (const char32_t c : text.toUcs4()) {
            if (c < 0x20 || (c >= 0x7F && c < 0xA0)) continue;
            act(line.type(c));
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Escape belongs to the dialog: it closes it as the window system would.
        if (event->key() == Qt::Key_Escape) {
            event->ignore();
            return;
        }
        event->accept();
        if (event->matches(QKeySequence::Paste)) {
            typeText(QGuiApplication::clipboard()->text());
            return;
        }
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                act(line.enter());
                return;
            case Qt::Key_Backspace:
                act(line.backspace());
                return;
            case Qt::Key_Delete:
                act(line.deleteForward());
                return;
            case Qt::Key_Home:
                act(line.home());
                return;
            case Qt::Key_End:
                act(line.end());
                return;
            case Qt::Key_Left:
            case Qt::Key_Up:
                act(line.left());
                return;
            case Qt::Key_Right:
            case Qt::Key_Down:
                act(line.right());
                return;
            default:
                break;
        }
        // Control with a key is a shortcut of the text box, which the box does not have; Control
        // with Alt is AltGr on some systems, and types its character.
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) return;
        typeText(event->text());
    }

    void inputMethodEvent(QInputMethodEvent* event) override {
        // Only what the input method commits is typed; its pre-edit text is not shown in the box.
        event->accept();
        if (isEnabled()) typeText(event->commitString());
    }

    // A click puts the cursor where it points; pressing and dragging selects nothing, and the
    // middle button pastes nothing.
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        if (event->button() != Qt::LeftButton) return;
        line.moveCursorTo(cursorPositionAt(event->position().toPoint()));
        showLine();
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }

    void focusInEvent(QFocusEvent* event) override {
        // A text box selects all of its text when the Tab key brings the focus; this one keeps its
        // cursor instead.
        QLineEdit::focusInEvent(event);
        showLine();
    }
};

namespace {

const QString Help = QStringLiteral("Aide-moi!");
const QString Next = QStringLiteral("Suivant");
const QString AnswerSeen = QStringLiteral("Uhu.wav");
const QString FullMarks = QStringLiteral("gen110.wav");
constexpr int FullScore = 30;

// Command1's tooltip before an answer ("Aide-moi!") and after one ("Suivant"), by interface
// language 0..4; French and Polish have none.
const char16_t* const HelpTips[] = {u" Help me! ", u"", u" Hilf-mir! ", u" Ayuda ", u""};
const char16_t* const NextTips[] = {u" Next ", u"", u" Weiter ", u" Siguiente ", u""};

// The accent buttons, in order; each writes its own character.
const char16_t Accents[Writer::AccentCount] = {u'à', u'â', u'ç', u'è', u'é', u'ê', u'ë', u'î', u'ô', u'ù', u'û'};

// Sets a tooltip of `tips` for the interface language; while none is chosen the tooltip stays.
void setLanguageTip(QWidget* control, const char16_t* const tips[]) {
    const int code = appState().InterfaceLanguage;
    if (code >= language::English) control->setToolTip(QString::fromUtf16(tips[std::min(code, int(language::Polish))]));
}

// Points by the check on which the word was found.
int pointsFor(int attempt) { return attempt <= 1 ? 3 : attempt == 2 ? 2 : 1; }

}  // namespace

Writer::Writer(QWidget* parent, exercise::RunState* run)
    : ExerciseDialog(QStringLiteral("Writer"), Width, Height, parent),
      run_(run ? *run : ownRun_),
      TimerNext1(500),
      SoundTimer1(500) {
    // Its window has no title: a screen reader announces it by this name as it opens.
    setAccessibleName(QStringLiteral("Ecrire"));
    picture1_ = new PictureBox(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setBackground(Qt::white);
    twips::setGeometry(picture1_, 120, 120, 5325, 495);

    label1_ = new CaptionLabel(picture1_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(fonts::comic(12));
    label1_->setAutoSize(true);
    twips::move(label1_, 30, 60);
    labelColour_ = label1_->textColor();

    text1_ = new AnswerBox(picture1_);
    text1_->setObjectName(QStringLiteral("Text1"));
    twips::setGeometry(text1_, twips::width(label1_) + 30, 60, 4200, 285);
    text1_->onEnter = [this] { okPressed(); };
    // The lead-in names the box for screen readers.
    label1_->setBuddy(text1_);

    command1_ = makeButton("Command1", Help, 360, 780, 1335, 495);
    comOK_ = makeButton("ComOK", QStringLiteral("OK"), 2100, 780, 1335, 495);
    command2_ = makeButton("Command2", QStringLiteral("Finir"), 3840, 780, 1335, 495);
    TooltipTable& tooltips = Program::current().tooltips;
    tooltips.bind(QStringLiteral("Writer.Command1"), command1_);
    tooltips.bind(QStringLiteral("Writer.Command2"), command2_);

    picture2_ = new PictureBox(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setBackground(palette().color(QPalette::Window));
    twips::setGeometry(picture2_, 120, 1440, 5325, 495);
    for (int i = 0; i < AccentCount; ++i) {
        const QByteArray name = QStringLiteral("Command3(%1)").arg(i).toLatin1();
        command3_[i] = makeButton(name.constData(), QString(QChar(Accents[i])), 480 * i, 0, 495, 495, picture2_);
        // A click leaves the focus where it is; the keyboard reaches the buttons with Tab.
        command3_[i]->setFocusPolicy(Qt::TabFocus);
        connect(command3_[i], &QPushButton::clicked, this, [this, i] { accentPressed(i); });
    }

    connect(command1_, &QPushButton::clicked, this, [this] { command1Pressed(); });
    connect(comOK_, &QPushButton::clicked, this, [this] { okPressed(); });
    connect(command2_, &QPushButton::clicked, this, [this] { endPressed(); });

    TimerNext1.setHandler([this] {
        TimerNext1.stop();
        closeForNextWord();
    });
    SoundTimer1.setHandler([this] {
        SoundTimer1.stop();
        PlaySound(word_.wordSound);
        // After the tenth word the result follows as the word begins.
        if (word_.lastWord) closeForNextWord();
    });
}

QLineEdit* Writer::text1() const { return text1_; }

const AnswerLine& Writer::line() const { return text1_->line; }

void Writer::askWord(const WriterWord& word) {
    word_ = word;
    TargetWord = word.target;
    run_.AttemptCount = 0;
    WordHelpCount = 0;

    label1_->setCaption(word.leadIn);
    if (word.narrowLeadIn) twips::setGeometry(label1_, 30, 60, 45, twips::height(label1_));
    twips::setGeometry(text1_, twips::width(label1_) + 30, 60, 4200, 285);
    text1_->line.setTarget(word.target);
    text1_->setMaxLength(std::max(1, text1_->line.length()));
    text1_->showLine();
    setJudging(false);
    text1_->setFocus();
    // Its tooltip follows when the dialog refreshes after it is shown.
    command1_->setText(Help);
    command1_->setEnabled(WriteHelpCount < RunHelpLimit);
}

void Writer::refresh() { command1_->setToolTip(QString::fromUtf16(HelpTips[textLanguage()])); }

void Writer::okPressed() {
    setJudging(true);
    checkTypedAnswer();
}

void Writer::command1Pressed() {
    if (command1_->text() == Next) {
        // On to the next word; its recording is not waited for.
        appState().DialogChoice = 1;
        SoundTimer1.stop();
        TimerNext1.start();
    } else {
        helpPressed();
    }
}

void Writer::helpPressed() {
    ++WriteHelpCount;
    ++WordHelpCount;
    const AnswerLine::Outcome outcome = text1_->line.help();
    text1_->showLine();
    if (outcome == AnswerLine::Outcome::Check) {
        // The letter filled the last "?": it is the answer, and the check counts.
        setJudging(true);
        checkTypedAnswer();
        return;
    }
    if (outcome == AnswerLine::Outcome::Done) {
        setJudging(false);
        text1_->setFocus();
    }
    command1_->setEnabled(!helpSpent());
}

bool Writer::helpSpent() const {
    return WriteHelpCount >= RunHelpLimit || WordHelpCount > text1_->line.length() / 2 - 1;
}

void Writer::checkTypedAnswer() {
    exercise::RunState& s = run_;
    ++s.AttemptCount;
    AnswerLine& line = text1_->line;
    const bool right = line.check();
    text1_->showLine();
    if (right) {
        s.Score = int16_t(s.Score + pointsFor(s.AttemptCount));
        showAnswered();
        if (s.Score == FullScore) {
            // Ten words right at the first check: the praise, and the dialog closes without the word.
            PlaySound(FullMarks);
            TimerNext1.start();
            return;
        }
        PlaySound(word_.rightSound);
        SoundTimer1.setInterval(word_.rightWordDelayMs);
    } else {
        PlaySound(AnswerSeen);
        if (s.AttemptCount < 3) {
            // The pupil corrects the "?" positions and checks again.
            setJudging(false);
            text1_->setFocus();
            showHelpCaption();
            command1_->setEnabled(!helpSpent());
            return;
        }
        line.reveal();
        text1_->showLine();
        showAnswered();
        if (onReveal) onReveal();
        if (!word_.revealSound.isEmpty()) PlaySound(word_.revealSound);
        SoundTimer1.setInterval(word_.revealWordDelayMs);
    }
    SoundTimer1.start();
    command1_->setEnabled(true);
    command1_->setFocus();
}

void Writer::showAnswered() {
    command1_->setText(Next);
    setLanguageTip(command1_, NextTips);
}

void Writer::showHelpCaption() {
    command1_->setText(Help);
    setLanguageTip(command1_, HelpTips);
}

void Writer::setJudging(bool judging) {
    comOK_->setEnabled(!judging);
    text1_->setEnabled(!judging);
    label1_->setTextColor(judging ? toolkit::greyText() : labelColour_);
}

void Writer::makeReady(bool helpEnabled) {
    text1_->line.moveCursorTo(0);
    text1_->showLine();
    setJudging(false);
    text1_->setFocus();
    showHelpCaption();
    command1_->setEnabled(helpEnabled);
}

void Writer::closeForNextWord() {
    makeReady(WriteHelpCount < RunHelpLimit);
    hide();
}

void Writer::endPressed() {
    makeReady(true);
    TimerNext1.stop();
    SoundTimer1.stop();
    answer(3);
}

void Writer::accentPressed(int i) {
    // While the answer is judged the box is closed to the accents as to the keyboard.
    if (!text1_->isEnabled()) return;
    text1_->act(text1_->line.accent(Accents[i]));
    text1_->setFocus();
}

void Writer::closedByWindowSystem() {
    makeReady(true);
    TimerNext1.stop();
    SoundTimer1.stop();
    appState().DialogChoice = 3;
}

void Writer::hideEvent(QHideEvent* event) {
    // Hidden by the program (an answer, or the page's mode stopping), the dialog leaves no sound
    // or closing pending; hidden by the window system it is still waiting and keeps them.
    if (!event->spontaneous()) {
        TimerNext1.stop();
        SoundTimer1.stop();
    }
    ExerciseDialog::hideEvent(event);
}
