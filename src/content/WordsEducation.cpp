// SPDX-License-Identifier: GPL-3.0-or-later
// Words and sentences of the topics under "L'éducation et les loisirs" on the index.
//
// Word rows list the items that share one word; R(a, b) is a run with both ends. NoWord is an
// item with a hotspot and no word (""). A number in no row is outside the table. Sentences given
// on two lines carry one u"\n" between their two pieces, with the spaces at the joint kept.
#include "content/TopicText.h"

namespace content::tables {

namespace {

// School: "La salle de classe"
// School has no sentence 5: its Sentences mode goes from 4 straight to 6.
TopicText school() {
    TopicText t;
    // Each row's items all get its word: item 1 with R(40, 42) gives items 1, 40, 41 and 42 "le
    // sol", and R(60, 76) adds seventeen items to item 21's word. Items such as 11, 12 and 20
    // appear in no row, so word() gives std::nullopt for them and the page keeps its previous
    // word.
    t.words = {
        {{0}, u"le mur"},
        {{1, R(40, 42)}, u"le sol"},
        {{2, 10, 53, 54}, u"un écran"},
        {{3, R(43, 49)}, u"un pupitre"},
        {{4}, u"une carte"},
        {{5}, u"un classeur"},
        {{6}, u"des livres"},
        {{7}, u"un haut-parleur"},
        {{8}, u"une étagère"},
        {{9, 52}, u"un globe"},
        {{13}, u"une boîte"},
        {{14}, u"des crayons de couleur"},
        {{15}, u"des ciseaux"},
        {{16}, u"une poubelle"},
        {{17, 39, 55, 56}, u"la professeur"},
        {{18}, u"un cahier"},
        {{19, 35, 58, 59}, u"une feuille de papier"},
        {{21, R(60, 76)}, u"un élève"},
        {{22}, u"une trousse"},
        {{23}, u"un taille-crayon"},
        {{24}, u"un crayon"},
        {{25}, u"un stylo"},
        {{26}, u"une règle"},
        {{27}, u"une gomme"},
        {{28}, u"un cartable"},
        {{29}, u"un store"},
        {{30, 33, 34}, u"l'appui de fenêtre"},
        {{31, 32}, u"une chaise"},
        {{57}, u"une table"},
    };
    // Indices are keys, not positions: with 5 absent, sentenceIndices(School) gives 0, 1, 2, 3, 4,
    // 6, 7 and sentence(School, 5) gives std::nullopt.
    t.sentences = {
        {0, u"Cet élève écrit sur une feuille de papier."},
        {1, u"Il écrit avec un stylo."},
        {2, u"Cet élève écrit dans un cahier."},
        {3, u"Il écrit avec un crayon."},
        {4, u"La prof montre l'écran."},
        {6, u"Les ciseaux sont à côté du globe."},
        {7, u"Le cartable est sous le pupitre."},
    };
    // Only words and sentences are filled; the captioned, sign and family tables stay empty, so
    // hotspotCaption(School, n) is std::nullopt for every n.
    return t;
}

// Subjects: "Les matières scolaires"
TopicText subjects() {
    TopicText t;
    // One item per subject, 0 to 18 with no gaps and no shared words, so wordItems(Subjects) lists
    // exactly these nineteen numbers.
    t.words = {
        {{0}, u"l'anglais"},
        {{1}, u"la biologie"},
        {{2}, u"les maths"},
        {{3}, u"la musique"},
        {{4}, u"l'instruction religieuse"},
        {{5}, u"la géographie"},
        {{6}, u"l'E.P.S."},
        {{7}, u"l'informatique"},
        {{8}, u"l'histoire"},
        {{9}, u"la cuisine"},
        {{10}, u"l'allemand"},
        {{11}, u"la physique"},
        {{12}, u"la technologie"},
        {{13}, u"l'art dramatique"},
        {{14}, u"le français"},
        {{15}, u"le dessin"},
        {{16}, u"l'espagnol"},
        {{17}, u"l'économie"},
        {{18}, u"la chimie"},
    };
    // Eight sentences, 0 to 7, each on one line: none carries the "\n" split.
    t.sentences = {
        {0, u"En cours de biologie on étudie les plantes et les animaux."},
        {1, u"En cours de dessin on dessine et on peint."},
        {2, u"En cours d'histoire on étudie les temps passés."},
        {3, u"En cours de français on lit et on écrit."},
        {4, u"En cours de géographie on étudie le monde."},
        {5, u"En cours d'art dramatique on apprend à faire du théâtre."},
        {6, u"En cours de maths on fait des calculs."},
        {7, u"La physique, la biologie et la chimie sont des sciences."},
    };
    return t;
}

// Numbers: "Les nombres"
// The hotspots are labels showing the number in digits; 49 to 53 come after 48 in the numbering.
TopicText numbers() {
    TopicText t;
    // A captioned row gives the label's digits and the spoken word together, so each item gets
    // both a caption and a word: item 23 shows "30" and reads "trente". Rows 49 to 53 come after
    // 48, so item order is not numeric order: item 49 shows "65" though item 37 already shows
    // "80".
    t.captioned = {
        {0, u"1", u"un"},
        {1, u"2", u"deux"},
        {2, u"3", u"trois"},
        {3, u"4", u"quatre"},
        {4, u"5", u"cinq"},
        {5, u"6", u"six"},
        {6, u"7", u"sept"},
        {7, u"8", u"huit"},
        {8, u"9", u"neuf"},
        {9, u"10", u"dix"},
        {10, u"11", u"onze"},
        {11, u"12", u"douze"},
        {12, u"13", u"treize"},
        {13, u"14", u"quatorze"},
        {14, u"15", u"quinze"},
        {15, u"16", u"seize"},
        {16, u"17", u"dix-sept"},
        {17, u"18", u"dix-huit"},
        {18, u"19", u"dix-neuf"},
        {19, u"20", u"vingt"},
        {20, u"21", u"vingt et un"},
        {21, u"22", u"vingt-deux"},
        {22, u"23", u"vingt-trois"},
        {23, u"30", u"trente"},
        {24, u"31", u"trente et un"},
        {25, u"34", u"trente-quatre"},
        {26, u"40", u"quarante"},
        {27, u"41", u"quarante et un"},
        {28, u"46", u"quarante-six"},
        {29, u"50", u"cinquante"},
        {30, u"60", u"soixante"},
        {31, u"68", u"soixante-huit"},
        {32, u"70", u"soixante-dix"},
        {33, u"71", u"soixante et onze"},
        {34, u"72", u"soixante-douze"},
        {35, u"73", u"soixante-treize"},
        {36, u"75", u"soixante-quinze"},
        {37, u"80", u"quatre-vingts"},
        {38, u"81", u"quatre-vingt-un"},
        {39, u"90", u"quatre-vingt-dix"},
        {40, u"91", u"quatre-vingt-onze"},
        {41, u"96", u"quatre-vingt-seize"},
        {42, u"100", u"cent"},
        {43, u"101", u"cent un"},
        {44, u"120", u"cent vingt"},
        {45, u"300", u"trois cents"},
        {46, u"1 000", u"mille"},
        {47, u"2 000", u"deux mille"},
        {48, u"1 000 000", u"un million"},
        {49, u"65", u"soixante-cinq"},
        {50, u"74", u"soixante-quatorze"},
        {51, u"77", u"soixante-dix-sept"},
        {52, u"88", u"quatre-vingt-huit"},
        {53, u"92", u"quatre-vingt-douze"},
    };
    // Two sentences share a source line only for layout; each is its own row with its own index.
    t.sentences = {
        {0, u"Deux plus deux font quatre."},   {1, u"Six moins un font cinq."},
        {2, u"Trois fois quatre font douze."}, {3, u"Douze divisé par deux font six."},
        {4, u"Neuf est supérieur à sept."},    {5, u"Huit est inférieur à dix."},
        {6, u"Trois au carré fait neuf."},     {7, u"Voici la table de deux."},
    };
    // Numbers fills no word rows, yet word(Numbers, n) works, because buildLookup reads each
    // captioned row's word into the same word map.
    return t;
}

// Shape: "Les formes et les couleurs"
TopicText shape() {
    TopicText t;
    // Twenty-four items, each a shape and colour phrase of its own; no item shares a word, so the
    // map gets one entry per row.
    t.words = {
        {{0}, u"un carré jaune"},      {{1}, u"un cercle rose"},      {{2}, u"un triangle rouge"},
        {{3}, u"un ovale noir"},       {{4}, u"un rectangle gris"},   {{5}, u"un carré vert"},
        {{6}, u"un cercle marron"},    {{7}, u"un triangle bleu"},    {{8}, u"un ovale violet"},
        {{9}, u"un rectangle orange"}, {{10}, u"un carré rose"},      {{11}, u"un cercle rouge"},
        {{12}, u"un triangle violet"}, {{13}, u"un ovale gris"},      {{14}, u"un rectangle jaune"},
        {{15}, u"un carré rouge"},     {{16}, u"un cercle blanc"},    {{17}, u"un triangle marron"},
        {{18}, u"un ovale vert"},      {{19}, u"un rectangle rose"},  {{20}, u"un carré bleu"},
        {{21}, u"un cercle violet"},   {{22}, u"un triangle orange"}, {{23}, u"un ovale bleu"},
    };
    // Sentences 4 and 5 differ only in "foncé" and "clair"; each is kept as its own row with its
    // own index.
    t.sentences = {
        {0, u"Jaune et rouge font orange."},
        {1, u"Bleu et jaune font vert."},
        {2, u"Un cercle consiste en deux demi-cercles."},
        {3, u"Deux triangles font un losange."},
        {4, u"Ces formes sont de bleu foncé."},
        {5, u"Ces formes sont de bleu clair."},
        {6, u"Voici un cube et une pyramide."},
        {7, u"Voici une sphère, un cylindre et un cône."},
    };
    return t;
}

// Time: "L'heure et le temps"
// Items 0 to 9 are weather pictures (no caption), 10 to 19 clock faces labelled with their time.
TopicText time() {
    TopicText t;
    // NoCaption rows still carry a word: weather items 0 to 9 get a word and no caption, so
    // hotspotCaption(Time, 3) is std::nullopt while word(Time, 3) is "Il pleut". Items 16 and 19
    // both show "12:00"; only their words, "midi" and "minuit", tell them apart.
    t.captioned = {
        {0, NoCaption, u"Il fait chaud"},
        {1, NoCaption, u"Il fait froid"},
        {2, NoCaption, u"Il fait du soleil"},
        {3, NoCaption, u"Il pleut"},
        {4, NoCaption, u"Il fait du brouillard"},
        {5, NoCaption, u"Il fait de l'orage"},
        {6, NoCaption, u"Il fait du vent"},
        {7, NoCaption, u"Il gèle"},
        {8, NoCaption, u"Il neige"},
        {9, NoCaption, u"Il y a des nuages"},
        {10, u"2:40", u"trois heures moins vingt"},
        {11, u"2:45", u"trois heures moins le quart"},
        {12, u"2:55", u"trois heures moins cinq"},
        {13, u"3:00", u"trois heures"},
        {14, u"3:05", u"trois heures cinq"},
        {15, u"3:15", u"trois heures et quart"},
        {16, u"12:00", u"midi"},
        {17, u"3:20", u"trois heures vingt"},
        {18, u"3:30", u"trois heures et demie"},
        {19, u"12:00", u"minuit"},
    };
    // Eight sentences, indexed 0 to 7, set two per source line for layout only.
    t.sentences = {
        {0, u"Il fait beau aujourd'hui."},   {1, u"Il fait mauvais aujourd'hui."},
        {2, u"Il est six heures du matin."}, {3, u"Il est deux heures de l'après-midi."},
        {4, u"Il est neuf heures du soir."}, {5, u"Ils tiennent un parapluie."},
        {6, u"Voici un arc-en-ciel."},       {7, u"Il fait noir la nuit."},
    };
    return t;
}

// Seasons: "    Les saisons, les mois,   les jours et les dates"
// Items 0 to 3 are the seasons, 4 to 15 the months, 16 to 22 the days and 23 to 32 the dates.
TopicText seasons() {
    TopicText t;
    // The groups follow from row order: month number + 3 gives the month item, so janvier is 4 and
    // décembre 15. Captions repeat across groups: item 5 (février) and item 24 (le deux) both show
    // "2", and the day marks use two letters, "ma" and "me", where mardi and mercredi share an
    // initial.
    t.captioned = {
        {0, NoCaption, u"le printemps"},
        {1, NoCaption, u"l'été"},
        {2, NoCaption, u"l'automne"},
        {3, NoCaption, u"l'hiver"},
        {4, u"1", u"janvier"},
        {5, u"2", u"février"},
        {6, u"3", u"mars"},
        {7, u"4", u"avril"},
        {8, u"5", u"mai"},
        {9, u"6", u"juin"},
        {10, u"7", u"juillet"},
        {11, u"8", u"août"},
        {12, u"9", u"septembre"},
        {13, u"10", u"octobre"},
        {14, u"11", u"novembre"},
        {15, u"12", u"décembre"},
        {16, u"l", u"lundi"},
        {17, u"ma", u"mardi"},
        {18, u"me", u"mercredi"},
        {19, u"j", u"jeudi"},
        {20, u"v", u"vendredi"},
        {21, u"s", u"samedi"},
        {22, u"d", u"dimanche"},
        {23, u"1er", u"le premier"},
        {24, u"2", u"le deux"},
        {25, u"3", u"le trois"},
        {26, u"4", u"le quatre"},
        {27, u"5", u"le cinq"},
        {28, u"6", u"le six"},
        {29, u"7", u"le sept"},
        {30, u"8", u"le huit"},
        {31, u"9", u"le neuf"},
        {32, u"10", u"le dix"},
    };
    // Sentences 2 to 4 keep their digits (30, 31, 28, 29) in the text, which is returned exactly
    // as tabled.
    t.sentences = {
        {0, u"Il y a sept jours dans une semaine."},
        {1, u"Il y a douze mois dans une année."},
        {2, u"Avril, juin, septembre et novembre ont tous 30 jours."},
        {3, u"Tous les autres mois ont 31 jours, sauf février."},
        {4, u"Février a 28 jours, et 29 dans une année bissextile."},
        {5, u"Le jour de Noël est le 25 décembre."},
        {6, u"Le jour de l'an est le premier janvier."},
        {7, u"Le 14 juillet est la fête nationale."},
    };
    return t;
}

// Body: "Le corps humain"
// Hotspot 32, shown in Write mode only, has no entry.
TopicText body() {
    TopicText t;
    // Many words cover several items: 12, 44 and 45 all read "sa jambe", and 31, 50 and 51 "ses
    // cheveux". No row names 32 to 39, so word(Body, n) is std::nullopt for them, hotspot 32
    // included.
    t.words = {
        {{0}, u"sa tête"},
        {{1}, u"son cou"},
        {{2}, u"son épaule"},
        {{3, 40}, u"sa main"},
        {{4, 41}, u"son bras"},
        {{5, 42}, u"son poignet"},
        {{6, 60}, u"ses doigts"},
        {{7}, u"son pouce"},
        {{8, 43}, u"son coude"},
        {{9}, u"son ventre"},
        {{10}, u"sa poitrine"},
        {{11}, u"son aisselle"},
        {{12, 44, 45}, u"sa jambe"},
        {{13, 46}, u"son genou"},
        {{14, 47}, u"sa cheville"},
        {{15, 48}, u"son pied"},
        {{16, 49}, u"ses orteils"},
        {{17}, u"son dos"},
        {{18}, u"son talon"},
        {{19}, u"son visage"},
        {{20, 52}, u"son oeil"},
        {{21, 53}, u"ses cils"},
        {{22, 54}, u"son sourcil"},
        {{23, 56}, u"son nez"},
        {{24, 55}, u"son oreille"},
        {{25}, u"sa bouche"},
        {{26}, u"son menton"},
        {{27}, u"sa langue"},
        {{28, 58, 59}, u"ses lèvres"},
        {{29}, u"ses dents"},
        {{30, 57}, u"sa joue"},
        {{31, 50, 51}, u"ses cheveux"},
    };
    // Sentences 0, 1 and 7 join two clauses with " - " on one line, not with the "\n" split.
    t.sentences = {
        {0, u"Il est grand - elle est petite."},
        {1, u"Il est gros - elle est mince."},
        {2, u"Il porte des lunettes."},
        {3, u"Il a une barbe."},
        {4, u"Il a une moustache."},
        {5, u"Elle a les cheveux frisés."},
        {6, u"Elle a les cheveux raides."},
        {7, u"Il n'a pas de cheveux - il est chauve."},
    };
    return t;
}

// Europe: "L'Europe"
TopicText europe() {
    TopicText t;
    // The NoWord row gives R(59, 61), 64, 65, 70 and 71 the empty word: seven items listed with no
    // text, so word() returns "" for them (the Words-mode label stays hidden) and
    // wordItems(Europe) still includes them. In Recordings.cpp such an item, if clickable, is
    // entered as a copy of the click.
    t.words = {
        {{0, 42, 69}, u"la France"},
        {{1}, u"l'Allemagne"},
        {{2}, u"la Pologne"},
        {{3, 43, 67}, u"l'Espagne"},
        {{4, 53}, u"le Portugal"},
        {{5, 40, 41}, u"l'Italie"},
        {{6}, u"le Royaume-Uni"},
        {{7, 66}, u"l'Irlande"},
        {{8}, u"l'Islande"},
        {{9, 68}, u"la Norvège"},
        {{10, 44, 45, 50}, u"la Suède"},
        {{11}, u"le Danemark"},
        {{12}, u"la Finlande"},
        {{13, 47}, u"la Russie"},
        {{14, 51, 52}, u"la Grèce"},
        {{15}, u"la Suisse"},
        {{16, 46}, u"l'Autriche"},
        {{17}, u"la Turquie"},
        {{18}, u"la Belgique"},
        {{19}, u"les Pays-Bas"},
        {{20}, u"le Luxembourg"},
        {{21}, u"la République Tchèque"},
        {{22}, u"la Slovaquie"},
        {{23, 48}, u"la Hongrie"},
        {{24}, u"la Roumanie"},
        {{25}, u"l'Ukraine"},
        {{26}, u"Chypre"},
        {{27}, u"la Biélorussie"},
        {{28}, u"l'Estonie"},
        {{29}, u"la Lettonie"},
        {{30}, u"la Lituanie"},
        {{31, 49}, u"la Bulgarie"},
        {{32}, u"la Croatie"},
        {{33}, u"la Serbie"},
        {{34}, u"la Slovénie"},
        {{35}, u"la Bosnie-Herzégovine"},
        {{36}, u"l'Albanie"},
        {{37}, u"la Macédoine"},
        {{38}, u"les îles Féroé"},
        {{39}, u"la Moldavie"},
        {{54}, u"la Mer Méditerranée"},
        {{55}, u"la Mer du Nord"},
        {{56}, u"la Mer Baltique"},
        {{57, 62}, u"la Mer Noire"},
        {{58}, u"l'Océan Atlantique"},
        {{R(59, 61), 64, 65, 70, 71}, NoWord},
        {{63}, u"la Manche"},
    };
    // Sentence 1 is two pieces joined by "\n": the first ends with ", " and the second begins with
    // a space, both kept, so the text has a space on each side of the break.
    t.sentences = {
        {0, u"Paris est la capitale de la France."},
        {1,
         u"Le Royaume-Uni comprend l'Angleterre, l'Écosse, "
         u"\n"
         u" le Pays de Galles et l'Irlande du Nord."},
        {2, u"Les Pays-Bas sont au nord de la Belgique."},
        {3, u"Le Portugal est à l'ouest de l'Espagne."},
        {4, u"La Pologne est à l'est de l'Allemagne."},
        {5, u"L'Italie est au sud de la Suisse."},
        {6, u"Chypre est une île."},
        {7, u"Le Danemark est une presqu'île."},
    };
    // Europe uses the plain word form only; its caption map is empty, so hotspotCaption(Europe, n)
    // is std::nullopt for every n.
    return t;
}

// World: "Le monde"
// Hotspot 54 has no entry: a click plays its recording and leaves the previous word.
TopicText world() {
    TopicText t;
    // The NoWord row covers sixteen items: 35 to 39, 56 to 58, 60 and 63 to 69. Item 54 is in no
    // row, so word(World, 54) is std::nullopt while word(World, 35) is "", and the page treats the
    // two differently: it keeps the previous word for the first and hides the label for the
    // second.
    t.words = {
        {{0, 40, 41}, u"l'Océan Pacifique"},
        {{1, 42}, u"l'Océan Atlantique"},
        {{2}, u"l'Océan Indien"},
        {{3}, u"l'Océan Arctique"},
        {{4, 43, 62}, u"le Canada"},
        {{5}, u"le Groenland"},
        {{6, 53}, u"les États-Unis"},
        {{7}, u"le Mexique"},
        {{8}, u"la Colombie"},
        {{9, 44}, u"le Maroc"},
        {{10, 55}, u"le Brésil"},
        {{11}, u"le Pérou"},
        {{12}, u"la Mauritanie"},
        {{13}, u"la Côte d'Ivoire"},
        {{14}, u"le Cameroun"},
        {{15, 59}, u"l'Argentine"},
        {{16, 45, 61}, u"le Chili"},
        {{17}, u"Madagascar"},
        {{18, 46}, u"la Russie"},
        {{19, 47}, u"la Chine"},
        {{20, 48}, u"l'Inde"},
        {{21, 49}, u"le Japon"},
        {{22, 50}, u"l'Australie"},
        {{23, 51}, u"le Pakistan"},
        {{24, 52}, u"l'Arabie Saoudite"},
        {{25}, u"l'Algérie"},
        {{26}, u"la Libye"},
        {{27}, u"l'Égypte"},
        {{28}, u"l'Éthiopie"},
        {{29}, u"l'Afrique du Sud"},
        {{30}, u"l'Irak"},
        {{31}, u"l'Afghanistan"},
        {{32}, u"l'Indonésie"},
        {{33}, u"l'Iran"},
        {{34}, u"la Nouvelle-Zélande"},
        {{R(35, 39), R(56, 58), 60, R(63, 69)}, NoWord},
    };
    // Eight single-line sentences indexed 0 to 7, with no gaps.
    t.sentences = {
        {0, u"Voici le continent de l'Asie."},
        {1, u"Ce continent est l'Afrique."},
        {2, u"Et ça c'est l'Amérique du Nord."},
        {3, u"L'équateur est au milieu du monde."},
        {4, u"Ce sont les tropiques."},
        {5, u"Ce sont le Pôle Nord et le Pôle Sud."},
        {6, u"La Terre tourne autour du soleil."},
        {7, u"La Terre est la troisième planète à partir du soleil."},
    };
    return t;
}

// Musical: "La musique"
TopicText musical() {
    TopicText t;
    // Items 0 to 23 are the instruments; 30 to 38 repeat some of them (30 and 35 are "une flûte
    // traversière" again). No row names 24 to 29, so those numbers are outside the table.
    t.words = {
        {{0}, u"un saxophone"},
        {{1}, u"un trombone"},
        {{2}, u"un piano à queue"},
        {{3}, u"une trompette"},
        {{4}, u"un cor d'harmonie"},
        {{5, 30, 35}, u"une flûte traversière"},
        {{6, 31, 32}, u"une guitare électrique"},
        {{7, 33}, u"une guitare sèche"},
        {{8}, u"un harmonica"},
        {{9}, u"un violon"},
        {{10}, u"un alto"},
        {{11}, u"un violoncelle"},
        {{12}, u"une contrebasse"},
        {{13}, u"un tuba"},
        {{14}, u"un accordéon"},
        {{15}, u"une harpe"},
        {{16, 34}, u"une clarinette"},
        {{17}, u"un synthétiseur"},
        {{18}, u"un tambour"},
        {{19}, u"une cornemuse"},
        {{20, 36}, u"une flûte à bec"},
        {{21, 37}, u"un banjo"},
        {{22}, u"un tambourin"},
        {{23, 38}, u"un basson"},
    };
    // Sentences 0 to 3 name groups of instruments and 4 to 7 describe players; all are single
    // lines indexed 0 to 7.
    t.sentences = {
        {0, u"Voici des instruments à cordes."},
        {1, u"Et voici des bois."},
        {2, u"Voici des cuivres."},
        {3, u"Et voici des instruments à percussion."},
        {4, u"Il joue du violon."},
        {5, u"Il joue de la batterie."},
        {6, u"Le chef d'orchestre se sert d'une baguette."},
        {7, u"La partition est sur un pupitre."},
    };
    return t;
}

// Leisure: "Le temps libre"
TopicText leisure() {
    TopicText t;
    // Twenty-five activities, items 0 to 24, one word each; they are tabled as infinitive phrases
    // with no article, and word() returns them exactly as written.
    t.words = {
        {{0}, u"lire"},
        {{1}, u"aller au cinéma"},
        {{2}, u"jardiner"},
        {{3}, u"chanter"},
        {{4}, u"jouer au billard"},
        {{5}, u"jouer à l'ordinateur"},
        {{6}, u"regarder la télévision"},
        {{7}, u"faire des promenades"},
        {{8}, u"faire des courses"},
        {{9}, u"collectionner des timbres"},
        {{10}, u"écouter de la musique"},
        {{11}, u"jouer de la musique"},
        {{12}, u"dessiner"},
        {{13}, u"aller en soirée"},
        {{14}, u"danser"},
        {{15}, u"jouer aux cartes"},
        {{16}, u"tricoter"},
        {{17}, u"pêcher"},
        {{18}, u"écrire des lettres"},
        {{19}, u"prendre des photos"},
        {{20}, u"rendre visite"},
        {{21}, u"voyager"},
        {{22}, u"faire de la cuisine"},
        {{23}, u"aller au théâtre"},
        {{24}, u"coudre"},
    };
    // Sentence and word indices are separate keys: sentence 5 and item 5 are looked up in
    // different maps.
    t.sentences = {
        {0, u"Ils jouent dans un groupe."},
        {1, u"Ils jouent dans un orchestre."},
        {2, u"Elles chantent dans une chorale."},
        {3, u"Ce sont des danseurs de ballet."},
        {4, u"On fait des photos avec un appareil photo."},
        {5, u"Les timbres sont dans un album."},
        {6, u"Elle se sert d'une aiguille et de fil."},
        {7, u"Elle se sert de laine et d'aiguilles à tricoter."},
    };
    return t;
}

// Sport: "Les Sports"
TopicText sport() {
    TopicText t;
    // Items 0 to 29 with one word each and no gaps; wordItems(Sport) returns them in ascending
    // order whatever the row order.
    t.words = {
        {{0}, u"le base-ball"},
        {{1}, u"l'escalade"},
        {{2}, u"le judo"},
        {{3}, u"le skate"},
        {{4}, u"le badminton"},
        {{5}, u"le rugby"},
        {{6}, u"la plongée"},
        {{7}, u"le foot"},
        {{8}, u"le canoë"},
        {{9}, u"l'escrime"},
        {{10}, u"le patin à roulettes"},
        {{11}, u"la gymnastique"},
        {{12}, u"le cricket"},
        {{13}, u"le tennis"},
        {{14}, u"le cyclisme"},
        {{15}, u"le ski"},
        {{16}, u"le ping-pong"},
        {{17}, u"le hockey sur gazon"},
        {{18}, u"la voile"},
        {{19}, u"le karaté"},
        {{20}, u"l'équitation"},
        {{21}, u"la natation"},
        {{22}, u"le hockey sur glace"},
        {{23}, u"le basket"},
        {{24}, u"le tir à l'arc"},
        {{25}, u"le patin à glace"},
        {{26}, u"la planche à voile"},
        {{27}, u"l'athlétisme"},
        {{28}, u"le golf"},
        {{29}, u"le trampoline"},
    };
    t.sentences = {
        {0, u"On joue au foot sur un terrain de foot."},
        {1, u"On fait de la natation à la piscine."},
        {2, u"On peut nager aussi dans la mer."},
        {3, u"On fait de l'escalade dans les montagnes."},
        {4, u"On joue au hockey avec des crosses."},
        {5, u"On joue au foot avec un ballon."},
        {6, u"On joue au tennis avec des raquettes et une balle."},
        {7, u"On joue au badminton avec des raquettes et un volant."},
    };
    return t;
}

// Alphabet: "L'alphabet"
// Each label shows its capital letter, which is also its word. Alphabet has no sentences.
TopicText alphabet() {
    TopicText t;
    // Caption and word are the same capital, so item 0 shows "A" and reads "A". With no sentences
    // table, sentenceIndices(Alphabet) is empty and sentence(Alphabet, n) is std::nullopt for
    // every n.
    t.captioned = {
        {0, u"A", u"A"},  {1, u"B", u"B"},  {2, u"C", u"C"},  {3, u"D", u"D"},  {4, u"E", u"E"},  {5, u"F", u"F"},
        {6, u"G", u"G"},  {7, u"H", u"H"},  {8, u"I", u"I"},  {9, u"J", u"J"},  {10, u"K", u"K"}, {11, u"L", u"L"},
        {12, u"M", u"M"}, {13, u"N", u"N"}, {14, u"O", u"O"}, {15, u"P", u"P"}, {16, u"Q", u"Q"}, {17, u"R", u"R"},
        {18, u"S", u"S"}, {19, u"T", u"T"}, {20, u"U", u"U"}, {21, u"V", u"V"}, {22, u"W", u"W"}, {23, u"X", u"X"},
        {24, u"Y", u"Y"}, {25, u"Z", u"Z"},
    };
    return t;
}

}  // namespace

// Replaces the whole TopicText of each of these thirteen topics by id and leaves the entries of
// other topics as they are; topicTexts calls it together with the home and out fillers before any
// lookup is built.
void addEducationTopics(TopicTexts& texts) {
    // Each builder returns a new TopicText by value, which the assignment moves into the topic's
    // slot.
    texts[topic_id::School] = school();
    texts[topic_id::Subjects] = subjects();
    texts[topic_id::Numbers] = numbers();
    texts[topic_id::Shape] = shape();
    texts[topic_id::Time] = time();
    texts[topic_id::Seasons] = seasons();
    texts[topic_id::Body] = body();
    texts[topic_id::Europe] = europe();
    texts[topic_id::World] = world();
    texts[topic_id::Musical] = musical();
    texts[topic_id::Leisure] = leisure();
    texts[topic_id::Sport] = sport();
    texts[topic_id::Alphabet] = alphabet();
}

}  // namespace content::tables
