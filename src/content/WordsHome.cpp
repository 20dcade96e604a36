// SPDX-License-Identifier: GPL-3.0-or-later
// Words and sentences of the topics under "La maison et la famille" on the index.
//
// Word rows list the items that share one word; R(a, b) is a run with both ends. NoWord is an
// item with a hotspot and no word (""). A number in no row is outside the table. Sentences given
// on two lines carry one u"\n" between their two pieces, with the spaces at the joint kept.
#include "content/TopicText.h"

namespace content::tables {

namespace {

// Bathroom: "La salle de bains"
TopicText bathroom() {
    TopicText t;
    // Each row pairs picture items with one word. Items 0 to 44 each appear in exactly one row.
    // Item 44 sits with 11 and 12 under "un homme", so a row's numbers need not be consecutive.
    // R(2, 4) gives the same word, "le carrelage", to items 2, 3 and 4.
    t.words = {
        {{0}, u"le mur"},
        {{1}, u"le sol"},
        {{R(2, 4)}, u"le carrelage"},
        {{5}, u"la baignoire"},
        {{6}, u"l'appui de fenêtre"},
        {{7}, u"la fenêtre"},
        {{8}, u"le radiateur"},
        {{9}, u"le tapis de bain"},
        {{10}, u"une bouteille"},
        {{11, 12, 44}, u"un homme"},
        {{13}, u"une fille"},
        {{14}, u"une armoire de toilette"},
        {{15, 16}, u"le lavabo"},
        {{17, 18}, u"les toilettes"},
        {{19}, u"le papier hygiénique"},
        {{20}, u"la brosse à toilettes"},
        {{21}, u"un miroir"},
        {{22}, u"la douche"},
        {{23}, u"de l'eau"},
        {{24, 25}, u"un robinet"},
        {{26}, u"des robinets"},
        {{27}, u"du savon"},
        {{28}, u"du dentifrice"},
        {{29}, u"une brosse à dents"},
        {{30}, u"des brosses à dents"},
        {{31}, u"une éponge"},
        {{32}, u"un bateau"},
        {{R(33, 35)}, u"une serviette"},
        {{36}, u"des serviettes"},
        {{37, 43}, u"un peigne"},
        {{38}, u"une brosse à cheveux"},
        {{39}, u"un store"},
        {{40}, u"un rasoir"},
        {{41}, u"un gant de toilette"},
        {{42}, u"une étagère"},
    };
    // The keys here run 0 to 7, eight sentences. Each key is written out even where it matches the
    // list position, because a topic may leave a key out.
    t.sentences = {
        {0, u"L'homme se rase."},
        {1, u"L'armoire de toilette est au mur."},
        {2, u"La bouteille est sur l'appui de fenêtre."},
        {3, u"La fille se brosse les dents."},
        {4, u"Le lavabo est plein d'eau."},
        {5, u"Les serviettes sont sur l'étagère."},
        {6, u"La porte de l'armoire de toilette est ouverte."},
        {7, u"Le peigne est à côté de la bouteille."},
    };
    return t;
}

// LivingRoom: "La salle de séjour"
TopicText livingRoom() {
    TopicText t;
    // Items 0 to 30 each have their own word. The higher numbers add more hotspots to those words;
    // for example, 4 and 42 to 44 all give "un meuble de télé". Numbers 36 to 40 are in no row, so
    // they fall outside the table.
    t.words = {
        {{0}, u"le papier peint"},
        {{1}, u"la moquette"},
        {{2, 41, 53}, u"un canapé"},
        {{3}, u"la porte"},
        {{4, R(42, 44)}, u"un meuble de télé"},
        {{5, 45}, u"un fauteuil"},
        {{6, 54}, u"une table basse"},
        {{7, 31, 32}, u"un garçon"},
        {{8, 35, 46}, u"un homme"},
        {{9, 47}, u"une fille"},
        {{10, 48}, u"un chien"},
        {{11}, u"une chaîne hi-fi"},
        {{12}, u"la poignée de porte"},
        {{13}, u"une plante"},
        {{14, 33}, u"un journal"},
        {{15}, u"des magazines"},
        {{16}, u"des lettres"},
        {{17}, u"une laisse"},
        {{18}, u"des jouets"},
        {{19}, u"une tablette de téléphone"},
        {{20}, u"le téléphone"},
        {{21, 55, 56}, u"la télévision"},
        {{22, 57}, u"des livres"},
        {{23}, u"la télécommande"},
        {{24}, u"des prises de courant"},
        {{25, 49, 50}, u"une lampe"},
        {{26}, u"un tableau"},
        {{27}, u"une horloge"},
        {{28}, u"une photo"},
        {{29}, u"un chat"},
        {{30, 34, 51, 52}, u"des coussins"},
    };
    // There are eight sentences with keys 0 to 7. Sentence 6 uses the short form "la télé", while
    // the word row uses "la télévision".
    t.sentences = {
        {0, u"L'homme lit le journal."},
        {1, u"Les jouets sont sur la moquette."},
        {2, u"La fille joue avec le chat."},
        {3, u"La porte est ouverte."},
        {4, u"Les lettres sont sur la table basse."},
        {5, u"Le chien a sa laisse."},
        {6, u"Le garçon regarde la télé."},
        {7, u"Il est sept heures."},
    };
    return t;
}

// Kitchen: "La cuisine"
TopicText kitchen() {
    TopicText t;
    // Words 0 to 36 each have a base item. Extra hotspots from 37 up are attached to earlier
    // words; for example, "une femme" covers 9, 37 and 46 to 49, six items in all. Numbers 38, 39
    // and 52 are in no row.
    t.words = {
        {{0}, u"le mur"},
        {{1}, u"le carrelage"},
        {{2}, u"le frigo"},
        {{3, R(40, 43)}, u"la table"},
        {{4, 44}, u"la cuisinière"},
        {{5}, u"des placards"},
        {{6}, u"le plan de travail"},
        {{7}, u"une machine à laver"},
        {{8}, u"des étagères"},
        {{9, 37, R(46, 49)}, u"une femme"},
        {{10, 45, 50, 51}, u"une chaise"},
        {{11}, u"un panneau d'affichage"},
        {{12}, u"un micro-ondes"},
        {{13}, u"une théière"},
        {{14}, u"une bouilloire"},
        {{15}, u"une fille"},
        {{16, R(53, 55)}, u"un garçon"},
        {{17}, u"un tabouret"},
        {{18}, u"des mugs"},
        {{19}, u"un calendrier"},
        {{20}, u"une planche à repasser"},
        {{21}, u"l'évier"},
        {{22}, u"des robinets"},
        {{23}, u"un verre"},
        {{24}, u"un pichet"},
        {{25}, u"un tiroir"},
        {{26}, u"une poubelle"},
        {{27}, u"un torchon"},
        {{28, R(56, 58)}, u"un balai"},
        {{29, R(59, 61)}, u"un aspirateur"},
        {{30}, u"une orange"},
        {{31}, u"une balance"},
        {{32, 62}, u"des légumes"},
        {{33}, u"un saladier"},
        {{34, 63}, u"une casserole"},
        {{35, 64}, u"une poêle"},
        {{36}, u"un fer à repasser"},
    };
    // This follows the same eight-key layout as the other rooms. Every noun in these sentences
    // also appears as a word above, apart from "un repas", "le coin" and "sa mère".
    t.sentences = {
        {0, u"La femme prépare un repas."},
        {1, u"La poubelle est dans le coin."},
        {2, u"Le garçon regarde sa mère."},
        {3, u"Les mugs sont sur l'étagère."},
        {4, u"Les portes des placards sont fermées."},
        {5, u"La fille est assise sur un tabouret."},
        {6, u"Elle essaie d'atteindre le frigo."},
        {7, u"Il y a une orange sur la balance."},
    };
    return t;
}

// Bedroom: "La chambre"
TopicText bedroom() {
    TopicText t;
    // "une fille" is the only row without a number below 32: all nine of its items come from R(50,
    // 58). Numbers 32 to 40 are in no row. Every other repeated word adds its high numbers to a
    // base item, as "le mur" does with 0 and 41.
    t.words = {
        {{0, 41}, u"le mur"},
        {{1}, u"la moquette"},
        {{2, R(42, 45)}, u"le lit"},
        {{3, 46}, u"le chevet"},
        {{4, 47}, u"l'armoire"},
        {{5}, u"une commode"},
        {{6, 48}, u"un bureau"},
        {{7, 49}, u"un poster"},
        {{8}, u"les rideaux"},
        {{9}, u"la fenêtre"},
        {{10}, u"le moniteur"},
        {{11}, u"un ordinateur"},
        {{12}, u"le clavier"},
        {{13}, u"la souris"},
        {{14}, u"la lune"},
        {{15}, u"des étoiles"},
        {{16}, u"une lampe"},
        {{17}, u"un réveil"},
        {{18}, u"une guitare"},
        {{19}, u"des livres"},
        {{20}, u"un oreiller"},
        {{21}, u"un nounours"},
        {{22}, u"des vêtements"},
        {{23, 65}, u"des CD"},
        {{24}, u"un sèche-cheveux"},
        {{25}, u"un cartable"},
        {{26}, u"une radio"},
        {{27}, u"une antenne"},
        {{28, R(59, 64)}, u"un garçon"},
        {{29}, u"l'interrupteur"},
        {{30}, u"la lumière"},
        {{31}, u"une ampoule"},
        {{R(50, 58)}, u"une fille"},
    };
    // Sentences 0 and 1 both begin with "Cette fille" and describe a different pose, so they point
    // at two of the girls that share one word.
    t.sentences = {
        {0, u"Cette fille est assise sur la moquette."},
        {1, u"Cette fille est couchée sur la moquette."},
        {2, u"Le garçon est debout."},
        {3, u"Il y a une guitare dans le coin."},
        {4, u"Il y a un sèche-cheveux sous le bureau."},
        {5, u"Les vêtements sont partout sur le lit."},
        {6, u"Le garçon montre les vêtements."},
        {7, u"Il fait nuit dehors."},
    };
    return t;
}

// DiningRoom: "La salle à manger"
TopicText diningRoom() {
    TopicText t;
    // Numbers 34 to 39 are in no row. The four people words use the items from 33 up. "un homme",
    // "une fille" and "un garçon" are made only of runs, and "une femme" joins base item 33 to
    // R(41, 43).
    t.words = {
        {{0}, u"le mur"},
        {{1}, u"la moquette"},
        {{2}, u"le buffet"},
        {{3, 40}, u"la nappe"},
        {{4}, u"la porte"},
        {{5}, u"une commode"},
        {{6}, u"un passe-plat"},
        {{7, 56, 57}, u"une chaise"},
        {{8}, u"des fleurs"},
        {{9}, u"un vase"},
        {{10}, u"un lustre"},
        {{11}, u"l'escalier"},
        {{12, 58}, u"un plateau"},
        {{13}, u"l'interrupteur"},
        {{14}, u"des verres à vin"},
        {{15}, u"des bibelots"},
        {{16}, u"un couteau"},
        {{17}, u"une fourchette"},
        {{18}, u"une assiette"},
        {{19}, u"une cuillère"},
        {{20}, u"une tasse"},
        {{21}, u"une soucoupe"},
        {{22}, u"un pot à lait"},
        {{23}, u"du lait"},
        {{24}, u"un beurrier"},
        {{25}, u"du beurre"},
        {{26}, u"un sucrier"},
        {{27}, u"du sucre"},
        {{28}, u"une salière"},
        {{29}, u"une poivrière"},
        {{30}, u"une serviette"},
        {{31, 59}, u"la rampe"},
        {{32}, u"une photo"},
        {{33, R(41, 43)}, u"une femme"},
        {{R(44, 46)}, u"un homme"},
        {{R(47, 52)}, u"une fille"},
        {{R(53, 55)}, u"un garçon"},
    };
    // The entries are laid out two per line, but the keys still run 0 to 7 in order.
    t.sentences = {
        {0, u"Les fleurs sont dans le vase."},      {1, u"La mère verse du lait dans une tasse."},
        {2, u"Le garçon regarde sa sœur."},         {3, u"Ils rient."},
        {4, u"Les bibelots sont dans la commode."}, {5, u"Il n'y a rien dans l'assiette."},
        {6, u"La serviette est enroulée."},         {7, u"Les verres à vin sont sur un plateau."},
    };
    return t;
}

// Family: "La famille"
// Each word names the pictured relative as seen from the chosen person.
TopicText family() {
    // No words rows are set here. The picture items are named only through the family table, which
    // no other topic here fills.
    TopicText t;
    // Each row holds an item number and three words, one for each chosen person. In its own
    // column, the chosen person appears by name rather than by relation: "Philippe" at 0 in the
    // first column, "Brigitte" at 8 in the second and "Robert" at 9 in the third. Items 11 to 14
    // are groups. NoWord marks a group with a hotspot but no word from that view; for example,
    // item 13 has a word only in the first column.
    t.family = {
        {0, u"Philippe", u"son neveu", u"son petit-fils"},
        {1, u"sa soeur", u"sa nièce", u"sa petite-fille"},
        {2, u"son frère", u"son neveu", u"son petit-fils"},
        {3, u"son cousin", u"son fils", u"son petit-fils"},
        {4, u"sa cousine", u"sa fille", u"sa petite-fille"},
        {5, u"son père", u"son frère", u"son fils"},
        {6, u"sa mère", u"sa belle-soeur", u"sa belle-fille"},
        {7, u"son oncle", u"son mari", u"son beau-fils"},
        {8, u"sa tante", u"Brigitte", u"sa fille"},
        {9, u"son grand-père", u"son père", u"Robert"},
        {10, u"sa grand-mère", u"sa mère", u"sa femme"},
        {11, NoWord, NoWord, u"ses petits-enfants"},
        {12, NoWord, u"ses enfants", u"ses petits-enfants"},
        {13, u"ses parents", NoWord, NoWord},
        {14, u"ses grands-parents", u"ses parents", NoWord},
    };
    // The sentences name Philippe, Brigitte and Robert from the table. They also name Jules,
    // Michel and Marie-Claire, who appear in no row.
    t.sentences = {
        {0, u"Le frère de Philippe a onze ans."},     {1, u"Son cousin a treize ans."},
        {2, u"Le mari de Brigitte s'appelle Jules."}, {3, u"Son frère s'appelle Michel."},
        {4, u"Michel a quarante-deux ans."},          {5, u"La femme de Robert a soixante-huit ans."},
        {6, u"Elle s'appelle Marie-Claire."},         {7, u"Robert et Marie-Claire ont cinq petits-enfants."},
    };
    return t;
}

// Pets: "Les animaux familiers"
TopicText pets() {
    TopicText t;
    // There are twenty-one animals, items 0 to 20, laid out four per line. Each has exactly one
    // item, with no runs and no shared rows.
    t.words = {
        {{0}, u"un chat"},       {{1}, u"un poisson rouge"}, {{2}, u"un lapin"},      {{3}, u"une souris"},
        {{4}, u"une perruche"},  {{5}, u"un cheval"},        {{6}, u"un serpent"},    {{7}, u"un hérisson"},
        {{8}, u"un chien"},      {{9}, u"un perroquet"},     {{10}, u"un cobaye"},    {{11}, u"une tortue"},
        {{12}, u"un poney"},     {{13}, u"un lézard"},       {{14}, u"une gerbille"}, {{15}, u"une grenouille"},
        {{16}, u"une araignée"}, {{17}, u"une coccinelle"},  {{18}, u"un chiot"},     {{19}, u"un chaton"},
        {{20}, u"un hamster"},
    };
    // Sentence 4 is the only one in this topic given on two lines; the break falls after
    // "hamsters".
    t.sentences = {
        {0, u"Un chaton est un jeune chat."},
        {1, u"Un chiot est un jeune chien."},
        {2, u"Les serpents et les lézards sont des reptiles."},
        {3, u"Les perruches et les perroquets sont des oiseaux."},
        {4,
         u"Les cobayes, les gerbilles, les hamsters "
         u"\n"
         u" et les souris sont des rongeurs."},
        {5, u"Les coccinelles sont des insectes, les araignées non."},
        {6, u"Les poissons rouges sont dans un aquarium."},
        {7, u"Les grenouilles aiment l'eau aussi."},
    };
    return t;
}

// House: "La maison et le jardin"
// House has no sentence 2: its Sentences mode goes from 1 straight to 3.
TopicText house() {
    TopicText t;
    // Numbers 5, 11, 37 and 38 are in no row, so they lie outside the table. "une allée" is spread
    // over six separate items: 18, 23, 46, 53, 54 and 67. Sentences 0 and 1 each open with "Cette
    // allée" and lead to different places, so each points at one of those paths.
    t.words = {
        {{0}, u"le ciel"},
        {{1}, u"la mer"},
        {{2, 40, 65, 68}, u"des collines"},
        {{3, 41}, u"une pelouse"},
        {{4}, u"le toit"},
        {{6}, u"la cheminée"},
        {{7}, u"une antenne"},
        {{8}, u"une lucarne"},
        {{9}, u"le mur"},
        {{10}, u"un balcon"},
        {{12, R(42, 45)}, u"une fenêtre"},
        {{13}, u"la porte d'entrée"},
        {{14}, u"la boîte aux lettres"},
        {{15}, u"le pas de porte"},
        {{16}, u"un parterre"},
        {{17, 66}, u"un muret"},
        {{18, 23, 46, 53, 54, 67}, u"une allée"},
        {{19, 47, 48}, u"un montant"},
        {{20, 49, 50}, u"un portail"},
        {{21, 39, 51}, u"le rebord de fenêtre"},
        {{22, 52, 69}, u"le garage"},
        {{24, 55}, u"la terrasse"},
        {{25, 56, 57}, u"une véranda"},
        {{26, 58}, u"un parasol"},
        {{27}, u"une table de jardin"},
        {{28, 59, 60}, u"une chaise de jardin"},
        {{29}, u"un buisson"},
        {{30}, u"une antenne parabolique"},
        {{31, 61}, u"un abri de jardin"},
        {{32, R(62, 64)}, u"une haie"},
        {{33}, u"une palissade"},
        {{34}, u"un arbre"},
        {{35}, u"une balançoire"},
        {{36, 70}, u"une tondeuse"},
    };
    t.sentences = {
        {0, u"Cette allée mène à la porte d'entrée."},
        {1, u"Cette allée mène au garage."},
        {3, u"La mer est au-delà des collines."},
        {4, u"L'arbre est grand et mince."},
        {5, u"Le buisson est petit et large."},
        {6, u"L'abri de jardin est dans le coin."},
        {7, u"La table et les chaises sont sur la terrasse."},
    };
    return t;
}

// Jobs1: "Les métiers 1"
TopicText jobs1() {
    TopicText t;
    // Each job has one item, laid out three per line. Number 10 is in no row, so it lies outside
    // the table, while the items still run up to 19.
    t.words = {
        {{0}, u"un boucher"},    {{1}, u"un astronaute"},   {{2}, u"un soldat"},
        {{3}, u"un facteur"},    {{4}, u"un marin"},        {{5}, u"une bibliothécaire"},
        {{6}, u"un mineur"},     {{7}, u"un scientifique"}, {{8}, u"un pêcheur"},
        {{9}, u"un fermier"},    {{11}, u"une secrétaire"}, {{12}, u"une hôtesse de l'air"},
        {{13}, u"un menuisier"}, {{14}, u"un soudeur"},     {{15}, u"un garçon de café"},
        {{16}, u"un prêtre"},    {{17}, u"une chanteuse"},  {{18}, u"un médecin"},
        {{19}, u"un coiffeur"},
    };
    // Each sentence names a job that also appears in the word rows, for example "un menuisier" at
    // item 13.
    t.sentences = {
        {0, u"Un menuisier travaille avec le bois."},     {1, u"Un fermier travaille avec des animaux."},
        {2, u"Un boucher travaille avec de la viande."},  {3, u"Un coiffeur coupe les cheveux."},
        {4, u"Un médecin traite des malades."},           {5, u"Un marin travaille en mer."},
        {6, u"Une secrétaire travaille dans un bureau."}, {7, u"Un facteur distribue des lettres."},
    };
    return t;
}

// Jobs2: "Les métiers 2"
TopicText jobs2() {
    TopicText t;
    // The jobs are laid out four per line. Number 15 is in no row, so it lies outside the table.
    t.words = {
        {{0}, u"une opticienne"},  {{1}, u"une vendeuse"},    {{2}, u"un électricien"},   {{3}, u"un chirurgien"},
        {{4}, u"un musicien"},     {{5}, u"un jardinier"},    {{6}, u"une couturière"},   {{7}, u"un mannequin"},
        {{8}, u"un dentiste"},     {{9}, u"un chauffeur"},    {{10}, u"un maçon"},        {{11}, u"un artiste"},
        {{12}, u"un nettoyeur"},   {{13}, u"un cuisinier"},   {{14}, u"une vétérinaire"}, {{16}, u"une danseuse"},
        {{17}, u"une professeur"}, {{18}, u"un photographe"},
    };
    // Sentence 3 uses the short form "La prof" for "une professeur" at item 17. Every other
    // sentence repeats a job word from the rows as written there.
    t.sentences = {
        {0, u"Un artiste peint des peintures."},
        {1, u"Un jardinier travaille avec des plantes."},
        {2, u"Une vétérinaire traite des animaux malades."},
        {3, u"La prof travaille dans une école."},
        {4, u"Un chirurgien travaille dans un hôpital."},
        {5, u"Une vendeuse travaille dans un magasin."},
        {6, u"Un dentiste s'occupe des dents."},
        {7, u"Une opticienne examine les yeux."},
    };
    return t;
}

// Jobs3: "Les métiers 3"
TopicText jobs3() {
    TopicText t;
    // The jobs are laid out two per line. Number 7 is in no row, so it lies outside the table.
    t.words = {
        {{0}, u"une actrice"},       {{1}, u"une infirmière"},
        {{2}, u"une serveuse"},      {{3}, u"une blanchisseuse"},
        {{4}, u"une conférencière"}, {{5}, u"une fleuriste"},
        {{6}, u"un mécanicien"},     {{8}, u"un pompier"},
        {{9}, u"un ingénieur"},      {{10}, u"une journaliste"},
        {{11}, u"un architecte"},    {{12}, u"un détective"},
        {{13}, u"un plombier"},      {{14}, u"un peintre en bâtiment"},
        {{15}, u"un boulanger"},     {{16}, u"un agent de police"},
        {{17}, u"un pilote"},        {{18}, u"un cordonnier"},
    };
    // Each of the eight sentences names a job from the rows above, always in the same form, such
    // as "un agent de police" at item 16.
    t.sentences = {
        {0, u"Un peintre en bâtiment décore des maisons."},
        {1, u"Un boulanger fait du pain."},
        {2, u"Un mécanicien répare des voitures."},
        {3, u"Une infirmière soigne des malades."},
        {4, u"Une fleuriste vend des fleurs."},
        {5, u"Un architecte dessine des maisons."},
        {6, u"Une blanchisseuse lave des vêtements."},
        {7, u"Un agent de police arrête des voleurs."},
    };
    return t;
}

}  // namespace

// Fills the eleven topics of this group in texts by their topic key. Each assignment replaces the
// entry with a freshly built TopicText. The builders share no state, so each topic's content comes
// only from its own function.
void addHomeTopics(TopicTexts& texts) {
    texts[topic_id::Bathroom] = bathroom();
    texts[topic_id::LivingRoom] = livingRoom();
    texts[topic_id::Kitchen] = kitchen();
    texts[topic_id::Bedroom] = bedroom();
    texts[topic_id::DiningRoom] = diningRoom();
    // Family is the only topic here whose family table is set; the other ten set words and
    // sentences only.
    texts[topic_id::Family] = family();
    texts[topic_id::Pets] = pets();
    texts[topic_id::House] = house();
    // The three job pages are separate topics with separate keys, each built by its own function.
    texts[topic_id::Jobs1] = jobs1();
    texts[topic_id::Jobs2] = jobs2();
    texts[topic_id::Jobs3] = jobs3();
}

}  // namespace content::tables
