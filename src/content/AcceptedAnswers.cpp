// SPDX-License-Identifier: GPL-3.0-or-later
// Which clicks answer a Quiz or Test question right. The asked item is always right; some items
// also accept further hotspots: the secondary hotspots of the same object (House's path is made
// of six) and the things that stand on, in or around it. Any other hotspot is wrong, even one
// that carries the same word. The numbers are ItemNumbers after the topic's click rules: hotspots
// that a rule ignores or makes stand for another item never reach the check and are not listed.
// Alphabet is judged on the letter's hotspot alone and FoodAndDrink answers through boxes of its
// own; both accept only the asked item.
#include "content/AcceptedAnswers.h"

#include "content/Catalogue.h"

#include <algorithm>
#include <array>

namespace content {

namespace {

// A question item and the further hotspots accepted for it.
struct AcceptRow {
    int questionItem = 0;
    ItemRanges hotspots;
};

// One entry per TopicId, a row per question item that accepts more than itself; the comment
// gives the item's word.
// clang-format off
const std::array<std::vector<AcceptRow>, TopicCount> acceptLists = {{
    /* 0 Bathroom */ {
        {0, {R(2, 4)}},    // "le mur"
        {2, {3, 4}},       // "le carrelage"
        {6, {37}},         // "l'appui de fenêtre"
        {10, {37}},        // "une bouteille"
        {11, {12, 44}},    // "un homme"
        {14, {21}},        // "une armoire de toilette"
        {15, {16, 23}},    // "le lavabo"
        {17, {18}},        // "les toilettes"
        {24, {25, 26}},    // "un robinet"
        {29, {30}},        // "une brosse à dents"
        {33, {R(34, 36)}}, // "une serviette"
        {37, {43}},        // "un peigne"
    },
    /* 1 LivingRoom */ {
        {2, {41, 53}},                       // "un canapé"
        {4, {21, 22, R(42, 44), R(55, 57)}}, // "un meuble de télé"
        {5, {45}},                           // "un fauteuil"
        {6, {54}},                           // "une table basse"
        {7, {31, 32}},                       // "un garçon"
        {8, {35, 46}},                       // "un homme"
        {9, {47}},                           // "une fille"
        {10, {48}},                          // "un chien"
        {14, {33}},                          // "un journal"
        {21, {55, 56}},                      // "la télévision"
        {22, {57}},                          // "des livres"
        {25, {49, 50}},                      // "une lampe"
        {26, {28}},                          // "un tableau"
        {30, {34, 51, 52}},                  // "des coussins"
    },
    /* 2 Kitchen */ {
        {3, {R(40, 43)}},     // "la table"
        {4, {44}},            // "la cuisinière"
        {8, {18}},            // "des étagères"
        {9, {37, R(46, 49)}}, // "une femme"
        {10, {45, 50, 51}},   // "une chaise"
        {16, {R(53, 55)}},    // "un garçon"
        {21, {22}},           // "l'évier"
        {28, {R(56, 58)}},    // "un balai"
        {29, {R(59, 61)}},    // "un aspirateur"
        {34, {63}},           // "une casserole"
        {35, {64}},           // "une poêle"
    },
    /* 3 Bedroom */ {
        {2, {3, 22, R(42, 46)}}, // "le lit"
        {3, {46}},               // "le chevet"
        {4, {47}},               // "l'armoire"
        {6, {48}},               // "un bureau"
        {7, {49}},               // "un poster"
        {9, {8, 14, 15}},        // "la fenêtre"
        {11, {10, 12}},          // "un ordinateur"
        {23, {65}},              // "des CD"
    },
    /* 4 DiningRoom */ {
        {3, {40}},         // "la nappe"
        {4, {11, 31, 59}}, // "la porte"
        {7, {56, 57}},     // "une chaise"
        {12, {14, 58}},    // "un plateau"
        {24, {25}},        // "un beurrier"
        {26, {27}},        // "un sucrier"
        {31, {59}},        // "la rampe"
    },
    /* 5 Family */ { // items numbered by person: hotspot + 15 x SelectedPerson
        {3, {4}},                  // "son cousin"
        {13, {5, 6}},              // "ses parents"
        {14, {9, 10}},             // "ses grands-parents"
        {15, {17}},                // "son neveu"
        {27, {18, 19}},            // "ses enfants"
        {29, {24, 25}},            // "ses parents"
        {30, {32, 33}},            // "son petit-fils"
        {31, {34}},                // "sa petite-fille"
        {41, {11, R(30, 35), 42}}, // "ses petits-enfants"
    },
    /* 6 Pets */ {},
    /* 7 House */ {
        {2, {40, 65, 68}},          // "des collines"
        {3, {41}},                  // "une pelouse"
        {12, {R(42, 45)}},          // "une fenêtre"
        {17, {66}},                 // "un muret"
        {18, {23, 46, 53, 54, 67}}, // "une allée"
        {19, {47, 48}},             // "un montant"
        {20, {49, 50}},             // "un portail"
        {21, {39, 51}},             // "le rebord de fenêtre"
        {22, {52, 69}},             // "le garage"
        {24, {55}},                 // "la terrasse"
        {25, {56, 57}},             // "une véranda"
        {26, {58}},                 // "un parasol"
        {28, {59, 60}},             // "une chaise de jardin"
        {31, {61}},                 // "un abri de jardin"
        {32, {R(62, 64)}},          // "une haie"
        {36, {70}},                 // "une tondeuse"
    },
    /* 8 Jobs1 */ {},
    /* 9 Jobs2 */ {},
    /* 10 Jobs3 */ {},
    /* 11 School */ {
        {2, {10, 53, 54}},    // "un écran"
        {3, {R(43, 49), 57}}, // "un pupitre"
        {4, {10}},            // "une carte"
        {6, {50, 51}},        // "des livres"
        {9, {52}},            // "un globe"
        {17, {39, 55, 56}},   // "la professeur"
        {19, {35, 58, 59}},   // "une feuille de papier"
        {21, {R(60, 76)}},    // "un élève"
        {24, {14}},           // "un crayon"
        {30, {33, 34}},       // "l'appui de fenêtre"
        {31, {32}},           // "une chaise"
    },
    /* 12 Subjects */ {},
    /* 13 Numbers */ {},
    /* 14 Shape */ {},
    /* 15 Time */ {},
    /* 16 Seasons */ {},
    /* 17 Body */ {
        {3, {6, 7, 40, 60}},       // "sa main"
        {4, {41}},                 // "son bras"
        {5, {42}},                 // "son poignet"
        {6, {7, 40, 60}},          // "ses doigts"
        {7, {60}},                 // "son pouce"
        {8, {43}},                 // "son coude"
        {12, {44, 45}},            // "sa jambe"
        {13, {46}},                // "son genou"
        {14, {47}},                // "sa cheville"
        {15, {48}},                // "son pied"
        {16, {49}},                // "ses orteils"
        {19, {26, 30, 57}},        // "son visage"
        {20, {52}},                // "son oeil"
        {21, {53}},                // "ses cils"
        {22, {54}},                // "son sourcil"
        {23, {56}},                // "son nez"
        {24, {55}},                // "son oreille"
        {25, {R(27, 29), 58, 59}}, // "sa bouche"
        {28, {58, 59}},            // "ses lèvres"
        {30, {57}},                // "sa joue"
        {31, {50, 51}},            // "ses cheveux"
    },
    /* 18 Europe */ {
        {0, {42}},          // "la France"
        {3, {43}},          // "l'Espagne"
        {4, {53}},          // "le Portugal"
        {5, {40, 41}},      // "l'Italie"
        {7, {66}},          // "l'Irlande"
        {10, {44, 45, 50}}, // "la Suède"
        {13, {47}},         // "la Russie"
        {14, {51, 52}},     // "la Grèce"
        {16, {46}},         // "l'Autriche"
        {23, {48}},         // "la Hongrie"
        {31, {49}},         // "la Bulgarie"
    },
    /* 19 World */ {
        {4, {43, 62}},  // "le Canada"
        {6, {53}},      // "les États-Unis"
        {9, {44}},      // "le Maroc"
        {10, {55}},     // "le Brésil"
        {15, {59}},     // "l'Argentine"
        {16, {45, 61}}, // "le Chili"
        {18, {46}},     // "la Russie"
        {19, {47}},     // "la Chine"
        {20, {48}},     // "l'Inde"
        {21, {49}},     // "le Japon"
        {22, {50}},     // "l'Australie"
        {23, {51}},     // "le Pakistan"
        {24, {52}},     // "l'Arabie Saoudite"
    },
    /* 20 Musical */ {
        {5, {30, 35}}, // "une flûte traversière"
        {6, {31, 32}}, // "une guitare électrique"
        {7, {33}},     // "une guitare sèche"
        {16, {34}},    // "une clarinette"
        {20, {36}},    // "une flûte à bec"
        {21, {37}},    // "un banjo"
        {23, {38}},    // "un basson"
    },
    /* 21 Leisure */ {},
    /* 22 Sport */ {},
    /* 23 Shops */ {
        {6, {37}}, // "un magasin de fleurs"
    },
    /* 24 Town */ { // numbers after the church's renumbering
        {0, {40}},                                // "la rue"
        {2, {41}},                                // "un hôtel"
        {3, {42, 43}},                            // "un café"
        {4, {15, 44, 82}},                        // "une station service"
        {7, {45}},                                // "un cimetière"
        {8, {R(46, 61)}},                         // "le trottoir"
        {9, {R(62, 64)}},                         // "un passage pour piétons"
        {10, {23, 29, 30, R(65, 68), R(87, 89)}}, // "un camion"
        {11, {R(69, 71)}},                        // "une camionnette"
        {12, {R(72, 76), 93, 94}},                // "un camion de pompiers"
        {13, {R(77, 79), 91, 92}},                // "une ambulance"
        {14, {80, 81}},                           // "un piéton"
        {15, {82}},                               // "une pompe à essence"
        {16, {83}},                               // "des feux tricolores"
        {17, {84}},                               // "un lampadaire"
        {18, {85}},                               // "un arrêt d'autobus"
        {19, {R(95, 97)}},                        // "une voiture d'enfant"
        {22, {86}},                               // "un sac à provisions"
        {23, {R(87, 89), R(91, 97)}},             // "une roue"
        {25, {99}},                               // "des marches"
    },
    /* 25 Clothes */ {
        {38, {11}}, // "une robe"
    },
    /* 26 Transport */ {},
    /* 27 Zoo */ {},
    /* 28 FruitAndVeg */ {
        {3, {43}},  // "des bananes"
        {17, {40}}, // "une carotte"
        {20, {41}}, // "une betterave"
        {27, {42}}, // "du céleri"
    },
    /* 29 FoodAndDrink */ {},
    /* 30 Road */ {
        {6, {37}}, // "Interdit de tourner à gauche"
    },
    /* 31 Farm */ {
        {0, {18, 61}},        // "le ciel"
        {1, {R(40, 42), 62}}, // "une grange"
        {4, {43}},            // "un cheval"
        {5, {4, 43}},         // "une barrière"
        {6, {4, 60}},         // "une vache"
        {7, {59}},            // "un âne"
        {10, {44, 45}},       // "un canard"
        {14, {R(46, 54)}},    // "un muret"
        {16, {58}},           // "un coq"
        {18, {61}},           // "des nuages"
        {19, {56}},           // "une palissade"
        {21, {57}},           // "une oie"
        {27, {55}},           // "un buisson"
        {28, {63}},           // "de la boue"
    },
    /* 32 DepStore */ {
        {10, {R(30, 32)}},     // "un escalier roulant"
        {19, {20}},            // "le rayon alimentation"
        {21, {R(0, 7)}},       // "le premier étage"
        {22, {R(8, 14)}},      // "le rez-de-chaussée"
        {23, {R(15, 20), 32}}, // "le sous-sol"
    },
    /* 33 Station */ {
        {8, {30}},             // "la barrière"
        {14, {31}},            // "une valise"
        {19, {35, 36}},        // "un client"
        {20, {15, R(32, 36)}}, // "un passager"
        {22, {23, 37}},        // "un billet"
    },
    /* 34 Going */ {
        {6, {37}}, // "Elle sort."
    },
    /* 35 Alphabet */ {},
}};
// clang-format on

}  // namespace

const ItemRanges& acceptedHotspots(int topicId, int questionItem) {
    static const ItemRanges none;
    const std::vector<AcceptRow>& rows = acceptLists.at(static_cast<std::size_t>(topicId));
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [questionItem](const AcceptRow& r) { return r.questionItem == questionItem; });
    return row == rows.end() ? none : row->hotspots;
}

bool answerAccepted(int topicId, int questionItem, int answerItem) {
    return answerItem == questionItem || containsItem(acceptedHotspots(topicId, questionItem), answerItem);
}

int hotspotShownWithAnswer(int topicId, int item) {
    // Body: "son dos" is shown with hotspot 32, which is otherwise seen in Write mode only.
    return topicId == topic_id::Body && item == 17 ? 32 : -1;
}

}  // namespace content
