// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpPages.h"

#include <vector>

namespace help {

namespace {

using Paragraphs = std::vector<const char16_t*>;

// Page 0: Introduction.
const Paragraphs Page0English = {
    u"This program will help you to learn French words and sentences.  You can read the French and hear it spoken, and "
    u"the pictures will help to fix the words in your mind.",
    u"You can then test yourself in understanding and in writing, and you can print a report of your progress.",
    u"Once you have selected a topic from the menu page, you will be given a choice of five activities:",
    u"Mots (words) : Phrases (sentences) : Quiz (quiz) : Ecrire (writing) : Test (test)",
};
// The French introduction puts the list of activities inside its last paragraph, so it has three
// paragraphs where the English has four. pageText returns each one followed by two line feeds.
const Paragraphs Page0French = {
    u"Ce logiciel t'aidera à apprendre de nouveaux mots et phrases.  On peut lire les mots français et les entendre "
    u"parler, et les images serviront à les imprimer dans son esprit.",
    u"Alors tu pourras te mettre à l'épreuve en compréhension et en écriture, et imprimer aussi un bulletin de ton "
    u"progrès.",
    u"Quand tu auras choisi un thème sur la page de menu, tu auras le choix de cinq activités: Mots, Phrases, Quiz, "
    u"Ecrire, Test",
};
// The German introduction is column 2 of the page-0 row in Texts and keeps the English layout of
// four paragraphs.
const Paragraphs Page0German = {
    u"Dieses Programm wird dir helfen, französische Wörter und Sätze zu lernen.  Du kannst dir das Französische sowohl "
    u"durchlesen als auch anhören, und mit Hilfe der Bilder wirst du dir die Wörter besser einprägen können.",
    u"Dann kannst du dich im Verstehen und Schreiben prüfen, und einen Fortschrittsbericht ausdrucken.",
    u"Nachdem du im Menü ein Thema ausgesucht hast, kannst du zwischen fünf Aktivitäten auswählen:",
    u"Mots (Wörter), Phrases (Sätze), Quiz (Verstehen), Ecrire (Schreiben), Test",
};
// The Spanish introduction is column 3, the last column of the row. Asking pageText for page 0 in
// language 4 goes past the row and gives an empty string.
const Paragraphs Page0Spanish = {
    u"Este programa le permitirá aprender palabras y frases en francés.  Podrá leerlas y escucharlas, y las imágenes "
    u"le ayudarán afijarlas en su mente.",
    u"Usted mismo podrá evaluar su comprensión y escritura y podrá  imprimir un informe con su progreso.",
    u"Una vez seleccionado el tema del menú en pantalla, podrá elegir una de las siguientes cinco actividades:",
    u"Mots (Palabras), Phrases (Frases), Quiz (Trivia), Ecrire (Escritura), Test",
};

// Page 1: Words.
const Paragraphs Page1English = {
    u"This is the normal starting point for each topic and is automatically selected on arriving at the page.",
    u"Point at any object in the picture to find out what it is called in French.  Click on it to hear the French "
    u"spoken.",
    u"The learner should be encouraged to keep doing this until they feel fairly confident that they know all of the "
    u"words.",
};
// The French Words page splits pointing and clicking into separate paragraphs, giving four
// paragraphs against three in English.
const Paragraphs Page1French = {
    u"Choisis ce mode pour apprendre de nouveaux mots.",
    u"Indique avec la souris un objet dans l'image pour voir comment il s'appelle en français.",
    u"Appuie sur le bouton de gauche de la souris pour entendre parler en français.",
    u"Répète l'opération jusqu'à ce que tu crois connaître tous les mots.",
};
// The German Words page, four paragraphs, column 2 of the page-1 row.
const Paragraphs Page1German = {
    u"Wähle diese Aktivität, um neue Wörter zu lernen.",
    u"Zeige mit der Maus auf irgendeinen Gegenstand im Bild, um zu erfahren, wie er auf Französisch heißt.",
    u"Wenn du dann mit der linken Maustaste darauf klickst, kannst du die französische Aussprache hören.",
    u"Wiederhole sie so lange, bis du glaubst alle Wörter zu kennen.",
};
// The Spanish Words page, four paragraphs, column 3 of the page-1 row.
const Paragraphs Page1Spanish = {
    u"Seleccione esta función para aprender nuevas palabras.",
    u"Señale cualquier objeto en pantalla para descubrir cuál es su traducción en francés.",
    u"Presione el botón izquierdo del mouse si desea escuchar la pronunciación.",
    u"Repita los pasos anteriores hasta aprender todas las palabras.",
};

// Page 2: Sentences.
const Paragraphs Page2English = {
    u"Choose this option to hear sentences about the pictures.",
    u"Your attention will be drawn to an object or person in the picture.  You will then hear a short sentence saying "
    u"where the object is, what the person is doing, etc.",
    u"You can hear the voice as often as you like, and you can practise saying it yourself.",
};
// The French Sentences page, three paragraphs like the English.
const Paragraphs Page2French = {
    u"Choisis cette option pour entendre des phrases sur la scène.",
    u"Ton attention sera attirée sur un objet ou une personne dans l'image.  Tu entendras alors une courte phrase qui "
    u"explique la situation de l'objet, ce que fait la personne, etc.",
    u"On peut entendre la voix aussi souvent que l'on veut, et on peut répéter la phrase soi-même.",
};
// The German Sentences page, column 2 of the page-2 row.
const Paragraphs Page2German = {
    u"Wähle diese Option, um dir Sätze über das Bild anzuhören.",
    u"Du wirst auf einen Gegenstand oder eine Person im Bild aufmerksam gemacht, und hörst einen kurzen Satz darüber, "
    u"wo der Gegenstand ist, was die Person macht, usw.",
    u"Du kannst die Stimme so oft hören wie du willst, und den Satz selbst wiederholen.",
};
// The Spanish Sentences page, column 3 of the page-2 row.
const Paragraphs Page2Spanish = {
    u"Elija esta opción si desea escuchar una descripción de la imagen.",
    u"Luego deberá dirigir su atención a un objeto o persona en la misma.  Por último, escuchará una pequeña frase "
    u"indicando dónde se encuentra dicho objeto, describiendo lo que dicha persona está haciendo, etc.",
    u"Puede escuchar la voz con la frecuencia que desee y así también practicar repitiendo usted mismo las frases.",
};

// Page 3: Quiz.
const Paragraphs Page3English = {
    u"Once the learner knows most of the words in the picture, they can test themself with the Quiz.",
    u"They are asked to \"Trouve .....\" (find) and must click on the correct object. Three attempts are allowed "
    u"before the correct item is indicated and the next question asked.",
    u"Three points are awarded for a correct answer on the first attempt, two for the second, one for the third. After "
    u"ten questions a score out of thirty is given.",
    u"The questions are different each time the quiz is attempted until all of the words have been covered.",
};
// The French Quiz page leaves out the English rule of three attempts and three, two or one points;
// it gives only the mark out of thirty.
const Paragraphs Page3French = {
    u"Quand tu crois connaître tous les mots dans l'image, tu peux te mettre à l'épreuve avec le quiz.",
    u"On te demandera de \"Trouve ..... \" et il faut cliquer sur le bon objet.",
    u"Après dix questions on te donnera une note sur trente.",
    u"Tu peux essayer le quiz aussi souvent que tu veux.  Les questions seront différentes à chaque fois.",
};
// The German Quiz page states the top score of 30 as a sentence of its own.
const Paragraphs Page3German = {
    u"Wenn du meinst, du kennst alle Wörter im Bild, kannst du dich mit dem Quiz selbst prüfen.",
    u"Du wirst gefragt \"Trouve .... (Finde ....)\" und du musst auf den gesuchten Gegenstand klicken.",
    u"Nachdem du auf zehn Fragen geantwortet hast, bekommst du Punkte.  Die höchste Punktzahl ist 30.",
    u"Du kannst das Quiz so oft wiederholen, wie du willst.  Die Fragen werden jedesmal anders sein.",
};
// The Spanish Quiz page gives no maximum score.
const Paragraphs Page3Spanish = {
    u"Una vez memorizadas todas las palabras de la imagen, evalúese usted mismo en la sección Trivia.",
    u"Deberá responder a preguntas como \"Trouve ...\" (Encuentre el...)   y  presionar sobre el objeto correcto.",
    u"Luego de diez preguntas recibirá un puntaje.",
    u"Realice el juego con la frecuencia que desee.  Las preguntas cambiarán cada vez que comience nuevamente.",
};

// Page 4: Writing.
const Paragraphs Page4English = {
    u"Here the student's attention is drawn to a person or object in the picture, asked \"Qu'est-ce que c'est?\" and "
    u"has to answer by typing in the word(s) correctly.",
    u"They can ask for help, but this is limited to half of the missing word and to a total of 20 hints in each game.",
    u"Three points per question are available as in the Quiz, and after ten questions a score out of thirty is given.",
    u"The questions are different each time the exercise is attempted until all of the words have been covered.",
};
// The French Writing page opens with an extra one-line paragraph, so it has five paragraphs
// against four in English.
const Paragraphs Page4French = {
    u"C'est le défi suprême.",
    u"Cette fois ton attention sera attirée sur un objet ou une personne dans l'image, et on te demandera \"Qu'est-ce "
    u"que c'est?\".  Il faut répondre en tapant le(s) mot(s) correctement.",
    u"On peut demander de l'aide, mais c'est limitée à la moitié du mot qui manque et à 20 indices en tout dans chaque "
    u"jeu.",
    u"Après dix questions on te donnera une note sur trente.  Les questions seront différentes à chaque fois.",
};
// The German Writing page also opens with that extra one-line paragraph, five in all.
const Paragraphs Page4German = {
    u"Die ultimative Herausforderung.",
    u"Hier wirst du auf einen Gegenstand oder eine Person im Bild aufmerksam gemacht und gefragt: \"\"Qu'est-ce que "
    u"c'est?\". (Was ist das?). Um die Frage richtig zu beantworten, musst du das Wort ohne Fehler eintippen.",
    u"Du kannst um Hinweise bitten, aber du bekommst nicht mehr als die Hälfte der Buchstaben verraten, außerdem "
    u"kannst du pro Spiel nicht mehr als 20 Mal um Hilfe bitten.",
    u"Nachdem du auf zehn Fragen geantwortet hast, bekommst du Punkte.  Die Fragen sind jedesmal anders.",
};
// The Spanish Writing page, five paragraphs, column 3 of the page-4 row.
const Paragraphs Page4Spanish = {
    u"Este e el último desafío.",
    u"Aquí deberá enfocar su atención en una persona u objeto en pantalla y deberá contestar preguntas como "
    u"\"\"Qu'est-ce que c'est?\".\" y responder escribiendo las palabras correctas.",
    u"Si lo desea, puede pedir ayuda.  No obstante, sólo recibirá parte de la respuesta y tendrá un total de 20 pistas "
    u"en cada juego.",
    u"Luego de diez preguntas recibirá un puntaje.  Las preguntas son diferentes cada vez que comienza un nuevo juego.",
};

// Page 5: Test.
const Paragraphs Page5All = {
    u"This is the final proof that the student has mastered the topic.",
    u"As in the Quiz, they are asked to \"Trouve .....\" and must click on the correct object, but this time they are "
    u"not told whether their answer is correct or not.",
    u"The test continues until all of the items in the picture have been identified. A score is then given with an "
    u"option to see which ones were incorrect.",
    u"The Test can be retaken as often as necessary until perfection is achieved.",
};

// Page 6: Printing.
const Paragraphs Page6English = {
    u"The computer keeps track of the pages visited, the activities selected there and the scores achieved in the "
    u"Quiz, Writing and Test.",
    u"At the end of each session a progress report can be printed.",
    u"To do this, the student simply clicks on \"Print Report\" on the menu page, and enters their name.  If a student "
    u"attempts to close the program without printing a report, a reminder box appears.",
};
// The French Printing page leaves out the English sentence about the reminder box shown when
// closing without a report.
const Paragraphs Page6French = {
    u"L'ordinateur reste au courant des pages que tu visites, les activités que tu y choisis et tes notes dans le "
    u"quiz, dans l'écriture et dans le Test.",
    u"Quand tu auras fini, tu pourras imprimer un bulletin de ton progrès.",
    u"Pour faire cela clique sur \"Print Report\" sur la page de menu, et inscris ton nom.",
};
// The German Printing page, three paragraphs, likewise without the reminder sentence.
const Paragraphs Page6German = {
    u"Der Computer bleibt auf dem laufenden darüber, welche Seiten du besuchst, welche Aktivitäten du dort wählst, und "
    u"wie viele Punkte du im Quiz, beim Schreiben und im Test erreichst.",
    u"Wenn du fertig bist, kannst du einen Fortschrittsbericht ausdrucken.",
    u"Um dies zu machen, klicke einfach auf \"Print Report\" auf der Menüseite, und gib deinen Namen ein.",
};
// The Spanish Printing page, three paragraphs, column 3 of the page-6 row.
const Paragraphs Page6Spanish = {
    u"La PC llevará el cálculo de las páginas que ha visitado, qué funciones ha seleccionado y cuál ha sido su "
    u"puntuación en las secciones de Trivia, Escritura y Test.",
    u"Una vez finalizada una sección, puede optar por imprimir un informe con su progreso.",
    u"Simplemente presione \"Print Report\" en el menú y escriba su nombre.",
};

// Page 7: Language.
const Paragraphs Page7English = {
    u"To see these notes in another language and to be given a translation when you point to an option button or topic "
    u"title, select from those below.",
};
// The Language page has one paragraph in each language. The Help window shows the flag chooser
// below it.
const Paragraphs Page7French = {
    u"Pour voir ces notes en une autre langue et pour voir une traduction quand tu indiques un bouton-option, choisis "
    u"entre celles ci-dessous.",
};
// German Language page, column 2 of the page-7 row.
const Paragraphs Page7German = {
    u"Um diesen Text in einer anderen Sprache sehen zu können, und um eine Übersetzung zu sehen, wenn du auf einen "
    u"Optionsknopf zeigst, wähle eine der Sprachen unten.",
};
// Spanish Language page, column 3 of the page-7 row.
const Paragraphs Page7Spanish = {
    u"Para ver estas notas en otro idioma y para obtener una traducción cuando señale un botón de opciones, eliga una "
    u"de las suguientes opciones:",
};
// Page 8: About.
const Paragraphs Page8All = {
    u"Version 3.1\n"
    u"\n"
    u"French speech: the French voice of espeak-ng\n"
    u"\n"
    u"The Parlavista project\n"
    u"Free software under the GNU GPL, version 3 or later\n"
    u"Pictures and recordings: CC BY-SA 4.0 (credits in the guide below)\n"
    u"\n"
    u"\n"
    u"\n"
    u"© 2026 Parlavista - free software for schools",
};

// By page, then English, French, German, Spanish; a page the same in every language has one.
const std::vector<const Paragraphs*> Texts[PageCount] = {
    {&Page0English, &Page0French, &Page0German, &Page0Spanish},
    {&Page1English, &Page1French, &Page1German, &Page1Spanish},
    {&Page2English, &Page2French, &Page2German, &Page2Spanish},
    {&Page3English, &Page3French, &Page3German, &Page3Spanish},
    {&Page4English, &Page4French, &Page4German, &Page4Spanish},
    {&Page5All},
    {&Page6English, &Page6French, &Page6German, &Page6Spanish},
    {&Page7English, &Page7French, &Page7German, &Page7Spanish},
    {&Page8All},
};

// English, French, German, Spanish, Polish.
const char16_t* const Titles[PageCount][5] = {
    {u"Parlavista", u"Parlavista", u"Parlavista", u"Parlavista", u"Parlavista"},
    {u"Mots (Words)", u"Mots", u"Mots (Wörter)", u"Mots (Palabras)", u"Mots (Wyrazy)"},
    {u"Phrases (Sentences)", u"Phrases", u"Phrases (Sätze)", u"Phrases (Frases)", u"Phrases (Zdania)"},
    {u"Quiz", u"Quiz", u"Quiz", u"Quiz (Trivia)", u"Quiz"},
    {u"Ecrire (Writing)", u"Ecrire", u"Ecrire (Schreiben)", u"Ecrire (Escritura)", u"Writing (Pisanie)"},
    {u"Test", u"Test", u"Test", u"Test", u"Test"},
    {u"Printing a Report", u"Imprimer un bulletin de progrès", u"Einen Bericht drucken", u"Imprimiendo un informe",
     u"Printing a Report (Drukuj raport)"},
    {u"Language", u"Langue", u"Sprache", u"Idioma", u""},
    {u"About Parlavista", u"About Parlavista", u"About Parlavista", u"About Parlavista", u"About Parlavista"},
};

// Indexed by page, not by picture number: pages 0 to 4 use Polish1 to Polish5, page 6 uses Polish6
// and page 7 uses Polish7. Pages 5 and 8 are empty because sameInEveryLanguage is true for them,
// so they are shown as text instead.
const char16_t* const PolishPictures[PageCount] = {
    u"Polish1.gif", u"Polish2.gif", u"Polish3.gif",
    u"Polish4.gif", u"Polish5.gif", u"",
    u"Polish6.gif", u"Polish7.gif", u"",
};

// Pages run 0..8 (PageCount is 9). Every lookup below checks this first and returns an empty
// QString for any other page.
bool validPage(int page) { return page >= 0 && page < PageCount; }

}  // namespace

// The language is clamped into 0..4 rather than rejected, so -1 gives the English title and 9
// gives the Polish one. For example, pageTitle(4, 4) is "Writing (Pisanie)", and pageTitle(7, 4)
// is empty because that title is a picture.
QString pageTitle(int page, int language) {
    if (!validPage(page)) return QString();
    if (language < 0) language = 0;
    if (language > 4) language = 4;
    return QString::fromUtf16(Titles[page][language]);
}

// True only for rows of Texts with a single entry, which are pages 5 and 8.
bool sameInEveryLanguage(int page) { return validPage(page) && Texts[page].size() == 1; }

// A negative language becomes 0 (English). A row with one entry ignores the language, so page 5 in
// Polish (4) gives the Test text. A four-entry row with language 4 or more gives an empty string.
// For example, page 1 in language 2 joins the four German paragraphs, each followed by "\n\n", so
// the text ends in two line feeds.
QString pageText(int page, int language) {
    if (!validPage(page)) return QString();
    const auto& byLanguage = Texts[page];
    if (language < 0) language = 0;
    if (byLanguage.size() > 1 && language >= int(byLanguage.size())) return QString();
    const Paragraphs& paragraphs = *byLanguage[byLanguage.size() == 1 ? 0 : size_t(language)];
    QString text;
    for (const char16_t* paragraph : paragraphs) text += QString::fromUtf16(paragraph) + QStringLiteral("\n\n");
    return text;
}

// Returns just the file name, for example "Polish4.gif" for page 3. The Help window resolves it
// with picturePath.
QString polishPicture(int page) { return validPage(page) ? QString::fromUtf16(PolishPictures[page]) : QString(); }

// The caption is the same in every interface language.
QString guideCaption() { return QStringLiteral("Parlavista guide for pupils and teachers"); }
// A bare file name. openGuide appends it directly to AppFolder, so no separator is added here.
QString guideFileName() { return QStringLiteral("guide.html"); }

}  // namespace help
