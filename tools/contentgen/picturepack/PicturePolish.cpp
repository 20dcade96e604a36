// SPDX-License-Identifier: GPL-3.0-or-later
// The Polish texts that the program shows as pictures: the index titles of eight topics, the
// headings and buttons that carry a Polish hint, and the Help pages, in our own translation.
#include <QPainter>

#include "picturepack/PictureShared.h"
#include "scene/SceneFile.h"

namespace {

// A hint: white text on blue, sized to the box the program shows it in.
// The text is fitted in the picture's own pixels and drawn at `scale` pixels for each.
QImage hint(const QString& text, int w, int h, const QColor& background, int scale) {
    // RGB32 has no alpha, so the GIF writer finds nothing transparent in a hint.
    QImage image(w * scale, h * scale, QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The painter is scaled, so the font is fitted in the picture's own pixels and the layout is
    // the same at both scales, as PictureOutput::picture requires for the twice-size picture.
    p.scale(scale, scale);
    QFont f(QStringLiteral("DejaVu Sans"));
    // Starts 5 pixels below the box height and shrinks one pixel at a time until the text is no
    // wider than the box less 4, or size is 7. For "Dalej" in 54 x 17 it starts at 12.
    int size = h - 5;
    f.setPixelSize(size);
    while (size > 7 && QFontMetrics(f).horizontalAdvance(text) > w - 4) f.setPixelSize(--size);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter, text);
    p.end();
    return image;
}

// A Help page: the Polish paragraphs on white, in the size of the text area (6495 x 3855 twips).
QImage page(const QStringList& paragraphs, int scale) {
    // 433 x 257 pixels are 6495 x 3855 twips at 15 twips per pixel.
    QImage image(433 * scale, 257 * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    QFont f(QStringLiteral("DejaVu Sans"));
    // Tries 15 down to 9 pixels, adding each paragraph's height wrapped at 425 pixels plus half a
    // line's gap, and stops at the first size whose total is at most 252. When none fits, the font
    // stays at 9.
    for (int size = 15; size >= 9; --size) {
        f.setPixelSize(size);
        QFontMetrics m(f);
        int height = 0;
        for (const QString& para : paragraphs)
            height += m.boundingRect(QRect(0, 0, 425, 10000), Qt::TextWordWrap, para).height() + m.height() / 2;
        if (height <= 252) break;
    }
    p.setFont(f);
    p.setPen(Qt::black);
    QFontMetrics m(f);
    // Text starts 2 pixels down and 4 in; the 425-pixel width leaves 4 pixels on the right (4 +
    // 425 = 429 of 433).
    int y = 2;
    for (const QString& para : paragraphs) {
        const QRect r = m.boundingRect(QRect(4, y, 425, 10000), Qt::TextWordWrap, para);
        p.drawText(QRect(4, y, 425, r.height()), Qt::TextWordWrap, para);
        y += r.height() + m.height() / 2;
    }
    p.end();
    return image;
}

}  // namespace

// The tools are not used. Each title is written as Hints\PolishTitle<topic>.gif, topic 0 on (0, 0,
// 192) and the others on (0, 0, 255).
void buildPolishPictures(PictureTools&, PictureOutput& out) {
    const struct {
        int topic;
        const char16_t* title;
        int w, h;
    } titles[] = {{0, u"Łazienka", 64, 19},
                  {6, u"Zwierzęta domowe", 70, 18},
                  {14, u"Kształty i kolory", 93, 19},
                  {16, u"Pory roku, miesiące, dni i daty", 198, 20},
                  {17, u"Ciało", 39, 18},
                  {19, u"Świat", 44, 19},
                  {24, u"W mieście", 76, 19},
                  {25, u"Sklep odzieżowy", 107, 20}};
    for (const auto& t : titles)
        out.picture(
            QStringLiteral("Hints\\PolishTitle%1.gif").arg(t.topic),
            [&](int scale) {
                return hint(QString::fromUtf16(t.title), t.w, t.h, t.topic == 0 ? QColor(0, 0, 192) : QColor(0, 0, 255),
                            scale);
            },
            QStringLiteral("Polish title of topic %1: %2").arg(t.topic).arg(QString::fromUtf16(t.title)));
    const struct {
        const char* name;
        const char16_t* text;
        int w, h;
        const char* what;
    } hints[] = {
        {"PolishNext", u"Dalej", 54, 17, "the Next button"},
        {"PolishLanguage", u"Język", 57, 23, "the Help window's Language title"},
        {"PolishName", u"Jak masz na imię?", 120, 20, "the name box's question"},
        {"PolishTryAgain", u"Spróbuj jeszcze raz", 120, 17, "the quiz result's Try again button"},
        {"PolishChoosePerson", u"Wybierz osobę!", 100, 20, "Family's chooser heading"},
        {"PolishMonths", u"Miesiące", 60, 20, "Seasons' heading Les mois:"},
        {"PolishBreakfast", u"Śniadanie", 70, 20, "the restaurant menu's heading Petit déjeuner"},
        {"PolishSnacks", u"Przekąski", 70, 20, "the restaurant menu's heading Casse-croûte"},
    };
    // Each hint is written as Hints\<name>.gif on (0, 0, 255); the manifest line names where the
    // program shows it.
    for (const auto& h : hints)
        out.picture(
            QStringLiteral("Hints\\%1.gif").arg(QLatin1String(h.name)),
            [&](int scale) { return hint(QString::fromUtf16(h.text), h.w, h.h, QColor(0, 0, 255), scale); },
            QStringLiteral("Polish hint of %1: %2").arg(QString::fromUtf8(h.what), QString::fromUtf16(h.text)));

    // Seven Help pages, each a list of paragraphs laid out by page().
    const QList<QStringList> pages = {
        {QStringLiteral("Ten program pomoże ci nauczyć się francuskich słów i zdań.  Możesz czytać po francusku i "
                        "słuchać wymowy, a obrazki pomogą ci zapamiętać słowa."),
         QStringLiteral("Potem możesz sprawdzić, jak rozumiesz i piszesz, i wydrukować raport ze swoich postępów."),
         QStringLiteral("Gdy wybierzesz temat na stronie menu, do wyboru masz pięć zajęć:"),
         QStringLiteral("Mots (wyrazy) : Phrases (zdania) : Quiz (quiz) : Ecrire (pisanie) : Test (test)")},
        {QStringLiteral("Od tego zaczyna się każdy temat; ten tryb jest wybrany, gdy otwierasz stronę."),
         QStringLiteral("Wskaż myszką dowolny przedmiot na obrazku, aby zobaczyć, jak nazywa się po francusku.  "
                        "Kliknij go, aby usłyszeć francuską wymowę."),
         QStringLiteral("Powtarzaj to, aż będziesz pewien, że znasz wszystkie słowa.")},
        {QStringLiteral("Wybierz ten tryb, aby usłyszeć zdania o obrazku."),
         QStringLiteral("Zwrócimy twoją uwagę na przedmiot lub osobę na obrazku.  Usłyszysz krótkie zdanie o tym, "
                        "gdzie jest przedmiot, co robi osoba itd."),
         QStringLiteral("Możesz słuchać głosu tak często, jak chcesz, i sam powtarzać zdania.")},
        {QStringLiteral("Gdy znasz już większość słów na obrazku, sprawdź się w quizie."),
         QStringLiteral("Usłyszysz \"Trouve .....\" (znajdź) i musisz kliknąć właściwy przedmiot.  Masz trzy próby; "
                        "potem program pokaże odpowiedź i zada następne pytanie."),
         QStringLiteral("Za dobrą odpowiedź w pierwszej próbie dostajesz trzy punkty, w drugiej dwa, w trzeciej jeden. "
                        " Po dziesięciu pytaniach dostajesz wynik na trzydzieści."),
         QStringLiteral("Pytania są za każdym razem inne, dopóki nie przejdziesz wszystkich słów.")},
        {QStringLiteral("Tu program zwraca twoją uwagę na osobę lub przedmiot na obrazku i pyta \"Qu'est-ce que "
                        "c'est?\" (co to jest?).  Odpowiedz, wpisując poprawnie słowo lub słowa."),
         QStringLiteral(
             "Możesz poprosić o pomoc, ale najwyżej o połowę brakującego słowa i najwyżej 20 razy w jednej grze."),
         QStringLiteral("Jak w quizie, za pytanie można dostać trzy punkty; po dziesięciu pytaniach dostajesz wynik na "
                        "trzydzieści."),
         QStringLiteral("Pytania są za każdym razem inne, dopóki nie przejdziesz wszystkich słów.")},
        {QStringLiteral(
             "Komputer zapamiętuje odwiedzone strony, wybrane tam zajęcia i wyniki z quizu, pisania i testu."),
         QStringLiteral("Na koniec możesz wydrukować raport ze swoich postępów."),
         QStringLiteral("Kliknij \"Print Report\" na stronie menu i wpisz swoje imię.  Jeśli zamkniesz program bez "
                        "drukowania raportu, pojawi się przypomnienie.")},
        {QStringLiteral("Aby zobaczyć te wskazówki w innym języku i dostawać tłumaczenie, gdy wskażesz przycisk lub "
                        "tytuł tematu, wybierz jeden z języków poniżej.")},
    };
    // File names count from 1: Polish1.gif to Polish7.gif.
    for (int i = 0; i < pages.size(); ++i)
        out.picture(
            QStringLiteral("Polish%1.gif").arg(i + 1), [&](int scale) { return page(pages[i], scale); },
            QStringLiteral("Help page %1 in Polish, as a picture").arg(i + 1));
}
