// SPDX-License-Identifier: GPL-3.0-or-later
// Words and sentences of the topics under "On sort" on the index.
//
// Word rows list the items that share one word; R(a, b) is a run with both ends. NoWord is an
// item with a hotspot and no word (""). A number in no row is outside the table. Sentences given
// on two lines carry one u"\n" between their two pieces, with the spaces at the joint kept.
#include "content/TopicText.h"

namespace content::tables {

namespace {

// Shops: "Les magasins"
// Each shop carries a sign Label1(n), shown instead of a word label. Items 4, 11, 14, 16 and 17
// have neither shop nor hotspot.
TopicText shops() {
    // Builds the topic from signs alone: each sign entry holds the item number, the word, and the
    // label painted on the shop front. No word rows are set. Item numbers run from 0 to 22 with
    // gaps. The supermarket label (20) is kept exactly as written, spaces included.
    TopicText t;
    t.signs = {
        {0, u"une boucherie", u"Boucherie"},
        {1, u"une pharmacie", u"Pharmacie"},
        {2, u"un salon de coiffure", u"Salon de Coiffure"},
        {3, u"une maison de la presse", u"Presse"},
        {5, u"une banque", u"Banque"},
        {6, u"un magasin de fleurs", u"Fleurs"},
        {7, u"une pâtisserie", u"Pâtisserie"},
        {8, u"une boulangerie", u"Boulangerie"},
        {9, u"une agence de voyages", u"Agence de Voyages"},
        {10, u"une papeterie", u"Papeterie"},
        {12, u"une poissonnerie", u"Poissonnerie"},
        {13, u"un magasin de jouets", u"Jouets"},
        {15, u"une bijouterie", u"Bijouterie"},
        {18, u"une librairie", u"Librairie"},
        {19, u"une charcuterie", u"Charcuterie"},
        {20, u"un supermarché", u"S u p e r m a r c h é                      S u p e r m a r c h é"},
        {21, u"la poste", u"Poste"},
        {22, u"l'office du tourisme", u"Office du Tourisme"},
    };
    // Each topic in this file numbers its eight sentences 0 to 7. Here each sentence number also
    // appears once in sentenceSigns, paired with a sign item number. For example, sentence 0,
    // about the bank, maps to 5 ("une banque"), and sentence 7 maps to 20, the supermarket.
    t.sentences = {
        {0, u"On va à la banque quand on a besoin d'argent."},
        {1, u"On va à la librairie pour acheter un livre."},
        {2,
         u"On va à l'agence de voyages pour "
         u"\n"
         u" faire une réservation pour des vacances."},
        {3, u"Le boulanger vend du pain."},
        {4, u"Le pâtissier vend des gâteaux."},
        {5, u"On achète de la viande à la boucherie."},
        {6, u"On achète du dentifrice à la pharmacie."},
        {7, u"On peut acheter presque tout au supermarché."},
    };
    // Showing a sentence also shows the sign of the shop it names.
    t.sentenceSigns = {
        {0, 5}, {1, 18}, {2, 9}, {3, 8}, {4, 7}, {5, 0}, {6, 1}, {7, 20},
    };
    // Fields this builder does not set keep the values a default-built TopicText gives them; only
    // shops() fills signs and sentenceSigns.
    return t;
}

// Town: "En ville"
// Hotspots 90, 98 and 101 to 103 stand for item 24 when clicked; there is no item 100.
TopicText town() {
    // Items 0 to 28 each open their own row. Every number from 29 to 103 except 100 is an extra
    // hotspot folded into the row of the item it stands for.
    TopicText t;
    // Runs include both ends, so R(87, 89) and R(91, 97) give "une roue" ten hotspots besides item
    // 23, skipping 90, which belongs to "une église". Hotspots 29 and 30 sit in the truck row,
    // even though 28 and R(31, 39) around them belong to the wall row. Write mode asks items 16
    // and 25, the plural words, with "Ce sont ".
    t.words = {
        {{0, 40}, u"la rue"},
        {{1}, u"un immeuble"},
        {{2, 41}, u"un hôtel"},
        {{3, 42, 43}, u"un café"},
        {{4, 44}, u"une station service"},
        {{5}, u"un château"},
        {{6}, u"un camping"},
        {{7, 45}, u"un cimetière"},
        {{8, R(46, 61)}, u"le trottoir"},
        {{9, R(62, 64)}, u"un passage pour piétons"},
        {{10, 29, 30, R(65, 68)}, u"un camion"},
        {{11, R(69, 71)}, u"une camionnette"},
        {{12, R(72, 76)}, u"un camion de pompiers"},
        {{13, R(77, 79)}, u"une ambulance"},
        {{14, 80, 81}, u"un piéton"},
        {{15, 82}, u"une pompe à essence"},
        {{16, 83}, u"des feux tricolores"},
        {{17, 84}, u"un lampadaire"},
        {{18, 85}, u"un arrêt d'autobus"},
        {{19}, u"une voiture d'enfant"},
        {{20}, u"une bouche d'égout"},
        {{21}, u"un parc de jeux"},
        {{22, 86}, u"un sac à provisions"},
        {{23, R(87, 89), R(91, 97)}, u"une roue"},
        {{24, 90, 98, R(101, 103)}, u"une église"},
        {{25, 99}, u"des marches"},
        {{26}, u"de l'herbe"},
        {{27}, u"une allée"},
        {{28, R(31, 39)}, u"un mur"},
    };
    // No sentenceSigns are set here, so these sentences carry no item number beside their own
    // index.
    t.sentences = {
        {0, u"L'allée mène à l'église."},
        {1, u"Les marches montent au château."},
        {2, u"Cette femme porte des sacs à provisions."},
        {3, u"Cette femme pousse une voiture d'enfant."},
        {4, u"Elles bavardent."},
        {5, u"Dans le parc de jeux il y a des balançoires et un toboggan."},
        {6, u"Dans le camping il y a des tentes et une caravane."},
        {7, u"En France, les voitures roulent à droite."},
    };
    return t;
}

// Clothes: "Le magasin de vêtements"
TopicText clothes() {
    TopicText t;
    // Each item has its own row except 38, which only extends "une robe" (item 11), so 38 never
    // has a word of its own. In Write mode, Clothes chooses plural from the "des " start of the
    // word. For example, "des gants" (22) gets "Ce sont " and "gen202.wav".
    t.words = {
        {{0}, u"une chemise"},
        {{1}, u"une veste"},
        {{2}, u"une écharpe"},
        {{3}, u"un tablier"},
        {{4}, u"un anorak"},
        {{5}, u"une ceinture"},
        {{6}, u"un sac à main"},
        {{7}, u"un bikini"},
        {{8}, u"une jupe"},
        {{9}, u"un pantalon"},
        {{10}, u"un manteau"},
        {{11, 38}, u"une robe"},
        {{12}, u"un gilet"},
        {{13}, u"une casquette"},
        {{14}, u"un noeud papillon"},
        {{15}, u"un chemisier"},
        {{16}, u"un jean"},
        {{17}, u"un maillot de bain"},
        {{18}, u"une montre"},
        {{19}, u"un chapeau"},
        {{20}, u"une cravate"},
        {{21}, u"un tee-shirt"},
        {{22}, u"des gants"},
        {{23}, u"un bonnet"},
        {{24}, u"des baskets"},
        {{25}, u"un costume"},
        {{26}, u"un pull"},
        {{27}, u"des chaussettes"},
        {{28}, u"un pyjama"},
        {{29}, u"une chemise de nuit"},
        {{30}, u"une robe de chambre"},
        {{31}, u"des pantoufles"},
        {{32}, u"des bottes"},
        {{33}, u"des chaussures"},
        {{34}, u"un slip"},
        {{35}, u"un soutien-gorge"},
        {{36}, u"des collants"},
        {{37}, u"des sandales"},
        {{39}, u"des lunettes de soleil"},
        {{40}, u"un short"},
    };
    // The sentences pair by adjective: 0/1 long, 2/3 short, 4/5 big, 6/7 small. Each pair uses the
    // adjective once with a masculine noun and once with a feminine one.
    t.sentences = {
        {0, u"Elle porte un long tricot."},  {1, u"Elle porte une longue jupe."},
        {2, u"Elle porte un tricot court."}, {3, u"Elle porte une jupe courte."},
        {4, u"Il porte un grand chapeau."},  {5, u"Il porte de grandes chaussures."},
        {6, u"Il porte un petit chapeau."},  {7, u"Elle porte de petites chaussures."},
    };
    return t;
}

// Transport: "Les transports"
TopicText transport() {
    TopicText t;
    // Numbers 12 and 14 have no row. "à cheval" (13) and "à pied" (22) start with none of
    // generalSplit's articles, so when Write mode asks them, nothing is shown and the whole phrase
    // is typed after "C'est ". "le métro", by contrast, shows "le " and asks "métro".
    t.words = {
        {{0}, u"un vélo"},         {{1}, u"un tramway"},     {{2}, u"un autobus"},
        {{3}, u"un bateau"},       {{4}, u"le métro"},       {{5}, u"une soucoupe volante"},
        {{6}, u"un taxi"},         {{7}, u"une moto"},       {{8}, u"un camping-car"},
        {{9}, u"une fusée"},       {{10}, u"une voiture"},   {{11}, u"un car"},
        {{13}, u"à cheval"},       {{15}, u"un vélomoteur"}, {{16}, u"un minibus"},
        {{17}, u"un hélicoptère"}, {{18}, u"un avion"},      {{19}, u"un scooter"},
        {{20}, u"un navire"},      {{21}, u"un train"},      {{22}, u"à pied"},
    };
    // Sentences 3 to 7 all turn on "l'autobus", the bus of item 2.
    t.sentences = {
        {0, u"Ils voyagent en train."},      {1, u"Il va au collège à pied."}, {2, u"Elle y va en vélo."},
        {3, u"Il y va en autobus."},         {4, u"Il va prendre l'autobus."}, {5, u"Ils attendent l'autobus."},
        {6, u"Ils montent dans l'autobus."}, {7, u"Il a raté l'autobus."},
    };
    return t;
}

// Zoo: "Le zoo"
TopicText zoo() {
    TopicText t;
    // Items 0 to 25 each have exactly one row and no extra hotspots. Item 25 is the entrance
    // rather than an animal, and generalSplit cuts it as "l'" shown and "entrée" typed.
    t.words = {
        {{0}, u"une girafe"},   {{1}, u"un ours"},         {{2}, u"un zèbre"},        {{3}, u"un chameau"},
        {{4}, u"un crocodile"}, {{5}, u"un loup"},         {{6}, u"un morse"},        {{7}, u"un éléphant"},
        {{8}, u"un tigre"},     {{9}, u"un flamant rose"}, {{10}, u"un serpent"},     {{11}, u"un renard"},
        {{12}, u"un phoque"},   {{13}, u"un rhinocéros"},  {{14}, u"un ours blanc"},  {{15}, u"un kangourou"},
        {{16}, u"un léopard"},  {{17}, u"un panda"},       {{18}, u"un hippopotame"}, {{19}, u"un singe"},
        {{20}, u"un pélican"},  {{21}, u"un dauphin"},     {{22}, u"une autruche"},   {{23}, u"un pingouin"},
        {{24}, u"un lion"},     {{25}, u"l'entrée"},
    };
    t.sentences = {
        {0, u"Le panda mange des feuilles."},
        {1, u"Les singes mangent des bananes."},
        {2, u"L'éléphant a une trompe."},
        {3, u"Le chameau a une bosse."},
        {4, u"Le léopard a une très longue queue."},
        {5, u"Les lions rugissent."},
        {6, u"Les phoques aboient."},
        {7, u"Les serpents sifflent."},
    };
    return t;
}

// FruitAndVeg: "Les fruits et les légumes"
TopicText fruitAndVeg() {
    TopicText t;
    // Hotspots 40, 42 and 43 extend the carrot, celery and banana rows; 41 is in no row. Every
    // word here that starts with "des " is listed in this topic's pluralItems (3, 6, 7, 9, 15, 16,
    // 24 to 26, 29, 30), so Write mode asks them with "Ce sont ". "du raisin" (11) stays singular.
    t.words = {
        {{0}, u"une pomme"},
        {{1}, u"une poire"},
        {{2}, u"une pêche"},
        {{3, 43}, u"des bananes"},
        {{4}, u"un citron"},
        {{5}, u"une orange"},
        {{6}, u"des framboises"},
        {{7}, u"des cerises"},
        {{8}, u"une prune"},
        {{9}, u"des fraises"},
        {{10}, u"un ananas"},
        {{11}, u"du raisin"},
        {{12}, u"un melon"},
        {{13}, u"un concombre"},
        {{14}, u"une tomate"},
        {{15}, u"des petits pois"},
        {{16}, u"des pommes de terre"},
        {{17, 40}, u"une carotte"},
        {{18}, u"un pamplemousse"},
        {{19}, u"une laitue"},
        {{20}, u"une betterave"},
        {{21}, u"une tête d'ail"},
        {{22}, u"un chou-fleur"},
        {{23}, u"un chou"},
        {{24}, u"des poivrons"},
        {{25}, u"des haricots verts"},
        {{26}, u"des oignons"},
        {{27, 42}, u"du céleri"},
        {{28}, u"du brocoli"},
        {{29}, u"des poireaux"},
        {{30}, u"des champignons"},
    };
    // Sentence 4 is the only two-piece sentence in this topic.
    t.sentences = {
        {0, u"Ce sont des fruits."},
        {1, u"Ce sont des légumes."},
        {2, u"Les pommes poussent sur un arbre."},
        {3, u"Les raisins poussent sur une vigne."},
        {4,
         u"Les pommes de terre et les carottes "
         u"\n"
         u"poussent sous la terre."},
        {5, u"On les mange en salade."},
        {6, u"Ce sont des agrumes."},
        {7, u"Ces fruits ont un noyau."},
    };
    return t;
}

// FoodAndDrink: "Le restaurant"
// The hotspots are the entries of the printed menu "LA CARTE": 0 to 35 dishes and drinks, 36 to 50
// headings, joining words and dotted lines, which have no word.
TopicText foodAndDrink() {
    TopicText t;
    // Each captioned entry holds the item, the text printed on the menu, and the word for it.
    // Entries 36 to 50 use OutsideTable as their word. Menu texts 26 and 35 each carry one
    // parenthesis, while their words name the whole dish. In Write mode, foodSplit shows the
    // container: "un pot de confiture" (23) shows "un pot de " and asks "confiture". "du boeuf"
    // falls back to generalSplit. Items 3, 12 and 25 are asked as plurals.
    t.captioned = {
        {0, u"boeuf", u"du boeuf"},
        {1, u"yaourt", u"un yaourt"},
        {2, u"bière", u"un verre de bière"},
        {3, u"sandwichs", u"des sandwichs"},
        {4, u"vin", u"du vin"},
        {5, u"pain", u"du pain"},
        {6, u"eau minérale", u"de l'eau minérale"},
        {7, u"fromage", u"du fromage"},
        {8, u"beurre", u"du beurre"},
        {9, u"thé", u"une tasse de thé"},
        {10, u"soupe", u"un bol de soupe"},
        {11, u"gâteau", u"un morceau de gâteau"},
        {12, u"saucisses", u"des saucisses"},
        {13, u"champagne", u"du champagne"},
        {14, u"petit pain", u"un petit pain"},
        {15, u"café", u"du café"},
        {16, u"poulet", u"du poulet"},
        {17, u"frites", u"une assiette de frites"},
        {18, u"riz", u"un bol de riz"},
        {19, u"côtelette de porc", u"une côtelette de porc"},
        {20, u"tarte aux fruits", u"une tarte aux fruits"},
        {21, u"lait", u"du lait"},
        {22, u"Coca", u"du coca"},
        {23, u"confiture", u"un pot de confiture"},
        {24, u"limonade", u"de la limonade"},
        {25, u"chips", u"des chips"},
        {26, u"à la coque)", u"un oeuf à la coque"},
        {27, u"jus d'orange", u"un jus d'orange"},
        {28, u"glace", u"une glace"},
        {29, u"oeufs", u"une boîte d'oeufs"},
        {30, u"biscuits", u"un paquet de biscuits"},
        {31, u"pain grillé", u"du pain grillé"},
        {32, u"jambon", u"du jambon"},
        {33, u"poisson", u"une assiette de poisson"},
        {34, u"miel", u"un pot de miel"},
        {35, u"(sur le plat", u"un oeuf sur le plat"},
        {36, u"Petit déjeuner", OutsideTable},
        {37, u"Casse-croûte", OutsideTable},
        {38, u"Dîner", OutsideTable},
        {39, u"Boissons alcoolisées", OutsideTable},
        {40, u"Boissons non alcoolisées", OutsideTable},
        {41, u"LA CARTE", OutsideTable},
        {42, u"et", OutsideTable},
        {43, u"et", OutsideTable},
        {44, u"et", OutsideTable},
        {45, u"ou", OutsideTable},
        {46, u"et", OutsideTable},
        {47, u"et", OutsideTable},
        {48, u"et", OutsideTable},
        {49, u"...........", OutsideTable},
        {50, u"...........", OutsideTable},
    };
    t.sentences = {
        {0, u"Il a faim. Il veut du poulet."}, {1, u"Il a soif. Il veut de la bière."},
        {2, u"Elle fait de la soupe."},        {3, u"Ils prennent leur dîner."},
        {4, u"Elle mange un sandwich."},       {5, u"Il a assez mangé.  Il n'en peut plus."},
        {6, u"Il boit de la bière."},          {7, u"Il a trop bu. Il est ivre."},
    };
    return t;
}

// Road: "Sur la route"
TopicText road() {
    TopicText t;
    // Rows hold sign names rather than nouns with articles. roadSplit shows a leading phrase:
    // "Interdit de dépasser" (9) shows "Interdit de " and asks "dépasser". "Interdit aux cycles"
    // (11) falls through to "Interdit ". Names with no listed start, such as "Carrefour" (16), are
    // typed whole.
    t.words = {
        {{0}, u"Tournez à gauche"},
        {{1}, u"Allez tout droit"},
        {{2}, u"Tournez à droite"},
        {{3}, u"Sens interdit"},
        {{4}, u"Sortie d'école"},
        {{5}, u"Fin d'interdiction"},
        {{6}, u"Interdit de tourner à gauche"},
        {{7}, u"Interdit de faire demi-tour"},
        {{8}, u"Interdit de tourner à droite"},
        {{9}, u"Interdit de dépasser"},
        {{10}, u"Limitation de vitesse"},
        {{11}, u"Interdit aux cycles"},
        {{12}, u"Interdit de stationner"},
        {{13}, u"Interdit de s'arrêter"},
        {{14}, u"Attention, animaux sauvages"},
        {{15}, u"Succession de virages"},
        {{16}, u"Carrefour"},
        {{17}, u"Descente dangereuse"},
        {{18}, u"Passage à niveau"},
        {{19}, u"Travaux"},
        {{20}, u"Route étroite"},
        {{21}, u"Passage pour piétons"},
        {{22}, u"Parking"},
        {{23}, u"Enfants, ralentir"},
        {{24}, u"Feux tricolores"},
        {{25}, u"Attention, chutes de pierres"},
        {{26}, u"Route glissante"},
        {{27}, u"Circulation dans les deux sens"},
        {{28}, u"Rond-point"},
        {{29}, u"Route sans issue"},
        {{30}, u"Limitation de largeur"},
        {{31}, u"Priorité"},
        {{32}, u"Sens unique"},
        {{33}, u"Sortie d'autoroute"},
        {{34}, u"Emplacement pour pique-nique"},
        {{35}, u"Camping"},
        {{36}, u"Fin d'autoroute"},
        {{37}, u"Arrêtez-vous"},
        {{38}, u"Cédez le passage"},
        {{39}, u"Limitation de hauteur"},
    };
    // Sentence 7 names a town that appears in none of the sign rows above.
    t.sentences = {
        {0, u"Il faut tourner à gauche ici."},
        {1, u"On ne doit pas dépasser ici."},
        {2, u"On ne peut pas stationner ici."},
        {3, u"Les vélos sont interdits ici."},
        {4, u"On s'approche d'un chemin de fer."},
        {5, u"On est près d'une école."},
        {6, u"Il y a peut-être des animaux sur la route."},
        {7, u"Sortez ici pour aller à Avignon."},
    };
    return t;
}

// Farm: "A la ferme"
// Clicks on hotspots 30 to 39 do nothing, although 32 has a word.
TopicText farm() {
    TopicText t;
    // Hotspots 30, 31 and 33 share one NoWord row, while 32 joins "de la boue". Every number from
    // 40 to 63 belongs to some item row; 62 goes to the barn and 63 to the mud. In Write mode,
    // items 11, 18, 20, 25 and 26 get "Ce sont ". Item 23, "le fermier", takes "gen203.wav"
    // instead of the singular prompt.
    t.words = {
        {{0}, u"le ciel"},
        {{1, R(40, 42), 62}, u"une grange"},
        {{2}, u"un moulin à vent"},
        {{3}, u"un tracteur"},
        {{4}, u"un cheval"},
        {{5, 43}, u"une barrière"},
        {{6, 60}, u"une vache"},
        {{7, 59}, u"un âne"},
        {{8}, u"un cochon"},
        {{9}, u"un étang"},
        {{10, 44, 45}, u"un canard"},
        {{11}, u"des poules"},
        {{12}, u"un épouvantail"},
        {{13}, u"un champ"},
        {{14, R(46, 54)}, u"un muret"},
        {{15}, u"une chèvre"},
        {{16, 58}, u"un coq"},
        {{17}, u"le soleil"},
        {{18, 61}, u"des nuages"},
        {{19, 56}, u"une palissade"},
        {{20}, u"des moutons"},
        {{21, 57}, u"une oie"},
        {{22}, u"un dindon"},
        {{23}, u"le fermier"},
        {{24}, u"du foin"},
        {{25}, u"des poussins"},
        {{26}, u"des cabanes"},
        {{27, 55}, u"un buisson"},
        {{28, 32, 63}, u"de la boue"},
        {{29}, u"de l'herbe"},
        {{30, 31, 33}, NoWord},
    };
    t.sentences = {
        {0, u"Elle donne à manger aux poules."},
        {1, u"Elle ramasse les œufs."},
        {2, u"Il trait la vache."},
        {3, u"Le tracteur laboure le champ."},
        {4, u"Les jeunes cochons sont des porcelets."},
        {5, u"Une jeune vache est un veau."},
        {6, u"Un jeune mouton est un agneau."},
        {7, u"Un jeune cheval est un poulain."},
    };
    return t;
}

// DepStore: "Le grand magasin"
TopicText depStore() {
    TopicText t;
    // Items 10 and 30 to 32 all stand for the escalator. depStoreQuestion shows the department
    // start: "le rayon pour enfants" (4) shows "le rayon pour " and asks "enfants". The floors 21
    // to 23 are the only items past 20, so only they get "DepStore003.wav".
    t.words = {
        {{0}, u"l'ascenseur"},
        {{1}, u"les toilettes"},
        {{2}, u"le rayon meubles"},
        {{3}, u"le rayon linge de maison"},
        {{4}, u"le rayon pour enfants"},
        {{5}, u"le rayon pour bébés"},
        {{6}, u"la cafétéria"},
        {{7}, u"un panneau défense de fumer"},
        {{8}, u"la sortie de secours"},
        {{9}, u"le rayon homme"},
        {{10, R(30, 32)}, u"un escalier roulant"},
        {{11}, u"le rayon femme"},
        {{12}, u"le rayon musique"},
        {{13}, u"une porte à tambour"},
        {{14}, u"un extincteur d'incendie"},
        {{15}, u"le rayon bricolage"},
        {{16}, u"le rayon d'appareils électriques"},
        {{17}, u"le rayon quincaillerie"},
        {{18}, u"le rayon jouets"},
        {{19}, u"le rayon alimentation"},
        {{20}, u"un chariot"},
        {{21}, u"le premier étage"},
        {{22}, u"le rez-de-chaussée"},
        {{23}, u"le sous-sol"},
    };
    t.sentences = {
        {0, u"Le rayon meubles est au premier étage."}, {1, u"Le rayon musique est au rez-de-chaussée."},
        {2, u"Le rayon jouets est au sous-sol."},       {3, u"Il se regarde dans le miroir."},
        {4, u"Elles regardent l'étiquette."},           {5, u"Ils descendent par l'escalier roulant."},
        {6, u"Elles boivent quelque chose."},           {7, u"On ne doit pas fumer ici."},
    };
    return t;
}

// Station: "La gare"
TopicText station() {
    TopicText t;
    // Items 22 and 23 both carry "un billet" together with hotspot 37. Item 20 owns the five extra
    // hotspots 32 to 36. "les toilettes" (3) and "des feux" (4) are the plural items that Write
    // mode asks with "Ce sont ".
    t.words = {
        {{0}, u"la salle d'attente"},
        {{1}, u"le buffet"},
        {{2}, u"la consigne"},
        {{3}, u"les toilettes"},
        {{4}, u"des feux"},
        {{5}, u"un train"},
        {{6}, u"la voie"},
        {{7}, u"le quai"},
        {{8, 30}, u"la barrière"},
        {{9}, u"le contrôleur"},
        {{10}, u"un horaire"},
        {{11}, u"le kiosque"},
        {{12}, u"le guichet"},
        {{13}, u"un porteur"},
        {{14, 31}, u"une valise"},
        {{15}, u"un sac à dos"},
        {{16}, u"une machine à boissons"},
        {{17}, u"une billetterie automatique"},
        {{18}, u"un fauteuil roulant"},
        {{19}, u"un client"},
        {{20, R(32, 36)}, u"un passager"},
        {{21}, u"un chariot à bagages"},
        {{22, 23, 37}, u"un billet"},
    };
    t.sentences = {
        {0, u"Il achète un journal."},
        {1, u"Il vient d'acheter un billet."},
        {2, u"Il pousse le fauteuil roulant."},
        {3, u"Le porteur porte la valise."},
        {4, u"Il vient d'arriver."},
        {5, u"Elle part."},
        {6, u"Voici le wagon-restaurant."},
        {7, u"Voici le wagon-couchettes."},
    };
    return t;
}

// Going: "Où aller?"
TopicText going() {
    TopicText t;
    // Each word is a short sentence with the subject first. goingSplit shows the subject plus any
    // "va " or "vont ": "Ils vont à Paris." (13) shows "Ils vont " and asks "à Paris.", while "Il
    // descend." (1) shows only "Il ". The subject also picks the prompt, from Going002.wav to
    // Going005.wav.
    t.words = {
        {{0}, u"Elle monte."},
        {{1}, u"Il descend."},
        {{2}, u"Elle arrive."},
        {{3}, u"Il part."},
        {{4}, u"Elles traversent."},
        {{5}, u"Elle entre."},
        {{6}, u"Elle sort."},
        {{7}, u"Elle va en dessous."},
        {{8}, u"Elle va devant."},
        {{9}, u"Il va derrière."},
        {{10}, u"Il va au-dessus."},
        {{11}, u"Il se lève."},
        {{12}, u"Ils vont en France."},
        {{13}, u"Ils vont à Paris."},
        {{14}, u"Il se couche."},
        {{15}, u"Ils vont en ville."},
        {{16}, u"Il rentre à la maison."},
    };
    // Sentences 5 and 6 reuse the verb "monter" of word 0 with a complement.
    t.sentences = {
        {0, u"Il va derrière le mur."},   {1, u"Elle va sous la table."},
        {2, u"Elles traversent la rue."}, {3, u"Il maintient l'échelle."},
        {4, u"Elle monte à l'échelle."},  {5, u"Ils montent dans l'autobus."},
        {6, u"Il monte à cheval."},       {7, u"Il tombe."},
    };
    return t;
}

}  // namespace

// Each builder returns a fresh TopicText, which is assigned into texts under its topic id,
// replacing what that entry held.
void addOutTopics(TopicTexts& texts) {
    texts[topic_id::Shops] = shops();
    texts[topic_id::Town] = town();
    texts[topic_id::Clothes] = clothes();
    texts[topic_id::Transport] = transport();
    texts[topic_id::Zoo] = zoo();
    texts[topic_id::FruitAndVeg] = fruitAndVeg();
    texts[topic_id::FoodAndDrink] = foodAndDrink();
    texts[topic_id::Road] = road();
    texts[topic_id::Farm] = farm();
    texts[topic_id::DepStore] = depStore();
    texts[topic_id::Station] = station();
    texts[topic_id::Going] = going();
}

}  // namespace content::tables
