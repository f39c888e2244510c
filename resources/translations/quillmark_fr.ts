<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Conception et impression d'étiquettes</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Textes, codes-barres, images et données de toute source</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>pour étiquettes, cartes et enveloppes</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Afficher cette fenêtre au démarrage</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Avertissements, fusion et unité de mesure</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Page </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>Couleurs et espacements de la planche</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Règles</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>Couleurs, police et affichage des règles</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>Couleur et affichage des marges</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>Cadre et remplissage de la sélection</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Impression</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Imprimante et options d'impression</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Langue, barre d'outils et boîte à outils</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>Les modifications de cette page s'appliquent aux nouveaux documents et au document en cours.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Certaines modifications prennent effet au prochain démarrage du programme.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>&amp;Par défaut</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>Rétablir les réglages par défaut de cette page</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Petites icônes</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Icônes moyennes</translation>
    </message>
    <message id="102027">
        <source>Large icons</source>
        <translation>Grandes icônes</translation>
    </message>
    <message id="102028">
        <source>Extra large icons</source>
        <translation>Très grandes icônes</translation>
    </message>
    <message id="102029">
        <source>Largest icons</source>
        <translation>Icônes les plus grandes</translation>
    </message>
    <message id="102030">
        <source>Automatic icon size</source>
        <translation>Taille d'icône automatique</translation>
    </message>
    <message id="102031">
        <source>Main toolbar</source>
        <translation>Barre d'outils principale</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Flottante</translation>
    </message>
    <message id="102034">
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message id="102035">
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message id="102036">
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message id="102037">
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message id="102039">
        <source>Tool box</source>
        <translation>Boîte à outils</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Icônes de la boîte à outils</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>Langue de l'interface</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Couleur du bord de la page</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Couleur d'arrière-plan</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Couleur des étiquettes vides</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Taille de l'ombre</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Espace autour de la planche</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>Fond de la règle horizontale</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>Graduations de la règle horizontale</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>Fond de la règle verticale</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>Graduations de la règle verticale</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message id="102056">
        <source>Horizontal</source>
        <translation>Horizontale</translation>
    </message>
    <message id="102057">
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message id="102058">
        <source>Rulers shown</source>
        <translation>Règles affichées</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>Suivre la souris sur les règles</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Couleur des marges</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Affichage des marges</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Ligne continue</translation>
    </message>
    <message id="102063">
        <source>Dashed line</source>
        <translation>Ligne tiretée</translation>
    </message>
    <message id="102064">
        <source>Dotted line</source>
        <translation>Ligne pointillée</translation>
    </message>
    <message id="102065">
        <source>Dash-dot line</source>
        <translation>Ligne trait-point</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Ligne trait-point-point</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Couleur de la bordure</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>Opacité du remplissage</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Déplacer le contenu en glissant</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Utiliser la dernière imprimante au démarrage</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>Mettre à jour la mise en page quand elle change</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Ligne de départ</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Colonne de départ</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>Réinitialiser la position de départ après l'impression</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Nombre maximal de pages par impression</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Lignes sur toute la page</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Repères sur toute la marge</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Repères courts</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Traits de coupe</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Demander avant de supprimer</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>Afficher les info-bulles</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>Ne jamais fusionner</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Toujours fusionner</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Demander avant de fusionner</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>À l'ouverture d'un fichier d'étiquettes</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>Ouvrir l'éditeur pour un nouvel élément</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Aide </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message id="103008">
        <source>Strikeout</source>
        <translation>Barré</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="104001">
        <source>Barcodes</source>
        <translation>Codes-barres</translation>
    </message>
    <message id="104002">
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message id="104003">
        <source>Graphics</source>
        <translation>Graphiques</translation>
    </message>
    <message id="104004">
        <source>Page boxes</source>
        <translation>Cadres de page</translation>
    </message>
    <message id="104007">
        <source>&amp;Texts</source>
        <translation>&amp;Textes</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message id="104009">
        <source>Graphic</source>
        <translation>Graphique</translation>
    </message>
    <message id="104023">
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message id="104024">
        <source>Print on </source>
        <translation>Imprimer sur </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Configuration de l'impression</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Propriétés </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>&amp;Mise en page...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>&amp;Ajouter une étiquette</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>Ajouter un cadre de &amp;page</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Rubriques d'aide</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>Rechercher des &amp;mises à jour...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>&amp;Contacter le support</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>Site &amp;Web</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>À &amp;propos de </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>&amp;Codes-barres</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Cadre de page</translation>
    </message>
    <message id="104045">
        <source>ENTER</source>
        <translation>ENTRÉE</translation>
    </message>
    <message id="104046">
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message id="104050">
        <source>DEL</source>
        <translation>SUPPR</translation>
    </message>
    <message id="104051">
        <source>&amp;Font...</source>
        <translation>&amp;Police...</translation>
    </message>
    <message id="104052">
        <source>Fore&amp;ground colour...</source>
        <translation>Couleur &amp;de premier plan...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>Couleur d'arrière-pla&amp;n...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>&amp;Mettre au premier plan</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>Mettre à l'arrière-p&amp;lan</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>P&amp;ropriétés de l'étiquette...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>Assistant de &amp;données...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>&amp;Actualiser les données</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>&amp;Nouvelle étiquette</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>&amp;Supprimer l'étiquette</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>Copier l'étiquette comme &amp;image</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>Ajouter un code-&amp;barres</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>Ajouter un &amp;texte</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>Ajouter un &amp;graphique</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>É&amp;tiquette</translation>
    </message>
    <message id="104066">
        <source>&amp;Whole page</source>
        <translation>Page &amp;entière</translation>
    </message>
    <message id="104067">
        <source>Page w&amp;idth</source>
        <translation>&amp;Largeur de page</translation>
    </message>
    <message id="104068">
        <source>&amp;Tick all</source>
        <translation>&amp;Tout cocher</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>Tout &amp;décocher</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>&amp;Inverser les coches</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>Voulez-vous effacer la liste des fichiers récents ?</translation>
    </message>
    <message id="104073">
        <source>&amp;Align</source>
        <translation>Ali&amp;gner</translation>
    </message>
    <message id="104074">
        <source>Align</source>
        <translation>Aligner</translation>
    </message>
    <message id="104075">
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message id="104076">
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message id="104077">
        <source>Horizontally</source>
        <translation>Horizontalement</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>Verticalement</translation>
    </message>
    <message id="104081">
        <source>Same si&amp;ze</source>
        <translation>Même taill&amp;e</translation>
    </message>
    <message id="104082">
        <source>Same size</source>
        <translation>Même taille</translation>
    </message>
    <message id="104083">
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message id="104084">
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Faire pivoter et centrer</translation>
    </message>
    <message id="104088">
        <source>F&amp;it</source>
        <translation>A&amp;juster</translation>
    </message>
    <message id="104089">
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message id="104090">
        <source>To the left edge</source>
        <translation>Au bord gauche</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>Au bord droit</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>Au bord supérieur</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>Au bord inférieur</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Flottante</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>&amp;Par défaut</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message id="104098">
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message id="104099">
        <source>&amp;Labels</source>
        <translation>É&amp;tiquettes</translation>
    </message>
    <message id="104100">
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message id="104101">
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message id="104102">
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>O&amp;ptions...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Mise en page...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>Assistant de &amp;données...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Copier l'étiquette comme &amp;image</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>Ajouter un code-&amp;barres</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>Propr&amp;iétés...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>Effacer les fichiers &amp;récents</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Sélectionner l'étiquette</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Sélectionner l'élément</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Ajuster par zoom</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>Saisi avec le code</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Ajouté automatiquement</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>Le code ITF-14 exige 13 chiffres : le chiffre de contrôle est ajouté automatiquement.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Veuillez saisir un nom d'utilisateur.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Veuillez saisir un domaine ou un nom d'ordinateur.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Identifiants d'administrateur</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>Cette action exige des droits d'administrateur. Saisissez le nom et le mot de passe d'un compte disposant des droits d'administrateur sur cet ordinateur.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Domaine ou ordinateur :</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;Nom d'utilisateur :</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Taille du symbole</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Groupement des chiffres</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (forme courte)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Distance depuis le bord supérieur</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Sélectionnable avec la souris</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>Le nom affiché dans les listes et les menus</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Largeur de l'élément</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Hauteur de l'élément</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Rotation en degrés, dans le sens des aiguilles d'une montre</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Barres de support</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Insérer un champ de données</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Distance depuis le bord gauche</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>Imprimer la forme courte UPC-E</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Chiffre de contrôle</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>Barres autour du symbole qui le protègent des erreurs de lecture</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>&amp;Dégradé &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; Couleur &amp;unie</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>Première couleur</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>Seconde couleur</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message id="110026">
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message id="110027">
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message id="110028">
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>Composante rouge de la couleur (0 à 255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>Composante verte de la couleur (0 à 255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>Composante bleue de la couleur (0 à 255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Opacité (0 transparent à 255 opaque)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>Copier la première couleur dans la seconde</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>Copier la seconde couleur dans la première</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>Couleur des traits de coupe</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>Choisir la première couleur</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>Choisir la seconde couleur</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Luminosité de la première couleur</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>Luminosité de la seconde couleur</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Opacité de la première couleur</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>Opacité de la seconde couleur</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>Direction du dégradé</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Veuillez saisir le contenu du code-barres.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>Le code complémentaire doit avoir 2 ou 5 chiffres.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>Un code EAN-13 exige au moins 12 chiffres.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>Un code EAN-8 exige au moins 7 chiffres.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>Le code ITF-14 est trop court.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>Un code UPC exige au moins 11 chiffres.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>Le code est trop long : 255 caractères au maximum.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Seuls les chiffres sont autorisés dans </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>Les codes Codabar ne contiennent que des chiffres et les caractères - $ : / . +</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>Un code Codabar doit commencer et finir par A, B, C ou D.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Veuillez saisir le texte à encoder.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Contenu de code-barres non valide</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>Lecture de la source de données...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Ajouter un code-barres</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Ajouter un texte</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Ajouter un graphique</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Ajouter un cadre de page</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Définir la première étiquette à imprimer</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Mise en page</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Propriétés de l'étiquette</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Propriétés de l'élément</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>Mettre à l'arrière-plan</translation>
    </message>
    <message id="110081">
        <source>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Images (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110082">
        <source>Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Images|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110083">
        <source>The data of this label will be read again from its source. Do you want to go on?</source>
        <translation>Les données de cette étiquette vont être relues depuis leur source. Voulez-vous continuer ?</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Choisir le fichier de données</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Étiquettes et mise en page</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Mise en page</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Ouvrir avec </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Imprimer avec </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message id="110096">
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message id="110097">
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message id="110099">
        <source>Help topics</source>
        <translation>Rubriques d'aide</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Prise en main</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Mise en page</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Propriétés de l'élément</translation>
    </message>
    <message id="110121">
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message id="110126">
        <source>Zoom </source>
        <translation>Zoom </translation>
    </message>
    <message id="110127">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Mise en page</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Lancer l'assistant de données</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>Les contacts n'ont pas pu être lus.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>Le composant du carnet d'adresses n'a pas pu être démarré.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>La base d'adresses est introuvable.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s'est produite.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>Impossible de se connecter à la source de données.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>La requête n'a renvoyé aucun enregistrement.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>La base d'adresses n'a pas pu être lue.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>La requête n'a pas pu être exécutée.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>La table n'a pas pu être ouverte.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>La source de données n'a pas pu être ouverte.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>Le message d'erreur était :</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>Impossible de créer ou d'ouvrir la clé de paramètres </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>Impossible de supprimer </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>clé </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>Impossible d'ouvrir </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>pour supprimer une valeur.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>valeur </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>Impossible d'écrire dans </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>La valeur était : </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>Les éléments de type de fichier vont par trois : verbe, texte et ligne de commande.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>La classe de type de fichier n'existe pas.</translation>
    </message>
    <message id="110222">
        <source>Identifier</source>
        <translation>Identifiant</translation>
    </message>
    <message id="110223">
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message id="110224">
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message id="110225">
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>Deuxième prénom</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Civilité</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Nom complet</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Surnom</translation>
    </message>
    <message id="110230">
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
    <message id="110231">
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message id="110232">
        <source>Department</source>
        <translation>Service</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Rue</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>État ou province</translation>
    </message>
    <message id="110237">
        <source>Postal code</source>
        <translation>Code postal</translation>
    </message>
    <message id="110238">
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message id="110239">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="110240">
        <source>Job title</source>
        <translation>Fonction</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>Téléphone professionnel</translation>
    </message>
    <message id="110242">
        <source>Home phone</source>
        <translation>Téléphone personnel</translation>
    </message>
    <message id="110243">
        <source>Mobile phone</source>
        <translation>Téléphone mobile</translation>
    </message>
    <message id="110244">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="110245">
        <source>Web page</source>
        <translation>Page Web</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Date anniversaire</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message id="110248">
        <source>Office</source>
        <translation>Bureau</translation>
    </message>
    <message id="110249">
        <source>Manager</source>
        <translation>Responsable</translation>
    </message>
    <message id="110250">
        <source>Assistant</source>
        <translation>Assistant(e)</translation>
    </message>
    <message id="110251">
        <source>Spouse</source>
        <translation>Conjoint(e)</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>Fichiers d'étiquettes (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>Fichiers d'étiquettes|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Étiquettes et mise en page (*.lpa)|*.lpa|Étiquettes (*.lpe)|*.lpe|Mise en page (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Étiquettes et mise en page|*.lpa|Étiquettes|*.lpe|Mise en page|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>Impossible d'ouvrir le fichier </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Certains éléments sont masqués</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>Les positions sont verrouillées</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Sélectionner un élément</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Sélectionner un cadre de page</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Sélectionner une étiquette</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Déplacer ou redimensionner</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Déplacer ou redimensionner le cadre de page</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>L'impression a été annulée.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Impression de la page</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Planche</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message id="110271">
        <source>Whole page</source>
        <translation>Page entière</translation>
    </message>
    <message id="110272">
        <source>Page width</source>
        <translation>Largeur de page</translation>
    </message>
    <message id="110273">
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Propriétés de l'étiquette</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>Le fichier n'a pas pu être enregistré.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Supprimer l'étiquette</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>Le document n'a pas pu être imprimé.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Numéro d'erreur : </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>Les paramètres d'impression n'ont pas pu être appliqués.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Sans titre</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>Les sources de données contiennent trop d'enregistrements pour annuler cette étape : l'historique d'annulation repart d'ici.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>Le document d'étiquettes a été modifié. Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Ouvrir un fichier d'étiquettes</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>Conserver les groupes d'étiquettes et les cadres de page de ce document et ajouter ceux du fichier ? Non les remplace par ceux du fichier.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>Le fichier n'a pas pu être ouvert. Ce n'est pas un fichier d'étiquettes ou il est endommagé.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Enregistrer le fichier d'étiquettes</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>Un fichier portant ce nom existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message id="110291">
        <source>Labels </source>
        <translation>Étiquettes </translation>
    </message>
    <message id="110292">
        <source>Groups: </source>
        <translation>Groupes : </translation>
    </message>
    <message id="110293">
        <source>This data source cannot be updated from here. Do you want to open the label properties?</source>
        <translation>Cette source de données ne peut pas être actualisée d'ici. Voulez-vous ouvrir les propriétés de l'étiquette ?</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>La source de données ne contient aucun enregistrement.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Actualiser les données</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>Les données n'ont pas pu être actualisées.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>Voulez-vous imprimer malgré tout ?</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>Les étiquettes conservent leurs enregistrements précédents.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Ajouter un code-barres</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Ajouter un texte</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Ajouter un graphique</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Ajouter un cadre de page</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>Le nouvel élément est masqué. Utilisez le menu Affichage pour afficher les éléments masqués.</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Couleur de premier plan</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Assistant de données</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Unité de mesure</translation>
    </message>
    <message id="110310">
        <source>Centimetres</source>
        <translation>Centimètres</translation>
    </message>
    <message id="110311">
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message id="110312">
        <source>Paper size</source>
        <translation>Format du papier</translation>
    </message>
    <message id="110314">
        <source>Label size</source>
        <translation>Taille de l'étiquette</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Nombre de groupes d'étiquettes</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Étiquettes sur cette page</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Classeurs Excel (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Classeurs Excel|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Classeurs Excel 97-2003|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Classeurs Excel 97-2003 (*.xls)|*.xls</translation>
    </message>
    <message id="110323">
        <source>Access databases (*.accdb)|*.accdb</source>
        <translation>Bases de données Access (*.accdb)|*.accdb</translation>
    </message>
    <message id="110324">
        <source>Access databases|*.accdb</source>
        <translation>Bases de données Access|*.accdb</translation>
    </message>
    <message id="110325">
        <source>Access 97-2003 databases (*.mdb)|*.mdb</source>
        <translation>Bases de données Access 97-2003 (*.mdb)|*.mdb</translation>
    </message>
    <message id="110326">
        <source>Access 97-2003 databases|*.mdb</source>
        <translation>Bases de données Access 97-2003|*.mdb</translation>
    </message>
    <message id="110327">
        <source>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</source>
        <translation>Fichiers texte (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110328">
        <source>Text files|*.txt;*.csv;*.tab</source>
        <translation>Fichiers texte|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110329">
        <source>dBase files (*.dbf)|*.dbf</source>
        <translation>Fichiers dBase (*.dbf)|*.dbf</translation>
    </message>
    <message id="110330">
        <source>dBase files|*.dbf</source>
        <translation>Fichiers dBase|*.dbf</translation>
    </message>
    <message id="110331">
        <source>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</source>
        <translation>Fichiers Lotus 1-2-3 WK4 (*.wk4)|*.wk4</translation>
    </message>
    <message id="110332">
        <source>Lotus 1-2-3 WK4 files|*.wk4</source>
        <translation>Fichiers Lotus 1-2-3 WK4|*.wk4</translation>
    </message>
    <message id="110333">
        <source>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</source>
        <translation>Fichiers Lotus 1-2-3 WK3 (*.wk3)|*.wk3</translation>
    </message>
    <message id="110334">
        <source>Lotus 1-2-3 WK3 files|*.wk3</source>
        <translation>Fichiers Lotus 1-2-3 WK3|*.wk3</translation>
    </message>
    <message id="110335">
        <source>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</source>
        <translation>Fichiers Lotus 1-2-3 WK1 (*.wk1)|*.wk1</translation>
    </message>
    <message id="110336">
        <source>Lotus 1-2-3 WK1 files|*.wk1</source>
        <translation>Fichiers Lotus 1-2-3 WK1|*.wk1</translation>
    </message>
    <message id="110337">
        <source>Please choose one of the choices.</source>
        <translation>Veuillez faire un choix.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Veuillez saisir le nom de la base de données.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>Les données n'ont pas pu être chargées.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Veuillez choisir un pilote.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Veuillez choisir un fichier.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Veuillez choisir la version du fichier Excel.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Veuillez choisir la version du fichier Access.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Veuillez choisir la version du fichier dBase.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Veuillez choisir la version du fichier Lotus.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Veuillez choisir un champ pour la condition.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Veuillez choisir un opérateur pour la condition.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>Le filtre n'a pas pu être appliqué.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Veuillez indiquer si la première ligne contient les noms des colonnes.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Veuillez saisir un numéro de port de 1 à 65535.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>La requête n'a pas pu être exécutée :</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Veuillez choisir au moins un enregistrement.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>La liaison de données n'a pas pu être établie.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Veuillez saisir le caractère séparateur.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Veuillez choisir le séparateur.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Veuillez saisir le nom du serveur.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Veuillez choisir le champ de tri.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Veuillez choisir l'ordre croissant ou décroissant.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>Les enregistrements n'ont pas pu être triés.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Veuillez choisir une table ou une vue.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Veuillez choisir une feuille ou une plage nommée.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>La table n'a pas pu être ouverte.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>La feuille ou la plage n'a pas pu être ouverte.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Veuillez choisir une table ou une requête.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Assistant de données</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>L'assistant de données n'a pas pu démarrer :</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>Sa liste d'étapes n'a pas pu être lue ; l'installation est peut-être endommagée.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Fermez l'assistant et réparez l'installation.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(code d'erreur)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(défini par l'utilisateur)</translation>
    </message>
    <message id="110376">
        <source>(object)</source>
        <translation>(objet)</translation>
    </message>
    <message id="110377">
        <source>(object)</source>
        <translation>(objet)</translation>
    </message>
    <message id="110378">
        <source>(binary data)</source>
        <translation>(données binaires)</translation>
    </message>
    <message id="110379">
        <source>(variant)</source>
        <translation>(variant)</translation>
    </message>
    <message id="110380">
        <source>(array)</source>
        <translation>(tableau)</translation>
    </message>
    <message id="110383">
        <source>Database server</source>
        <translation>Serveur de base de données</translation>
    </message>
    <message id="110384">
        <source>MySQL, Oracle or SQL Server databases on a server</source>
        <translation>Bases de données MySQL, Oracle ou SQL Server sur un serveur</translation>
    </message>
    <message id="110385">
        <source>Address book</source>
        <translation>Carnet d'adresses</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Contacts d'un programme de messagerie ou d'un carnet d'adresses</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>Quel type de données voulez-vous utiliser ?</translation>
    </message>
    <message id="110388">
        <source>A MySQL or MariaDB database</source>
        <translation>Une base de données MySQL ou MariaDB</translation>
    </message>
    <message id="110389">
        <source>An Oracle database</source>
        <translation>Une base de données Oracle</translation>
    </message>
    <message id="110390">
        <source>A Microsoft SQL Server database</source>
        <translation>Une base de données Microsoft SQL Server</translation>
    </message>
    <message id="110391">
        <source>Which database server holds the data?</source>
        <translation>Quel serveur de base de données contient les données ?</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Carnet d'adresses</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>Les contacts du carnet d'adresses du système</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>Les contacts d'Outlook</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>La liste de diffusion Mailvane</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>Quel carnet d'adresses contient les contacts ?</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>Un classeur Excel</translation>
    </message>
    <message id="110399">
        <source>An Access database</source>
        <translation>Une base de données Access</translation>
    </message>
    <message id="110400">
        <source>Text file</source>
        <translation>Fichier texte</translation>
    </message>
    <message id="110401">
        <source>A text file with separated values (CSV)</source>
        <translation>Un fichier texte à valeurs séparées (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>Une table dBase</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>Une feuille de calcul Lotus 1-2-3</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>Quel type de fichier contient les données ?</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Saisissez le nom de la base de données :</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>Les deux versions se connectent par le même pilote MySQL et MariaDB. Choisissez celle que la liaison de données conserve :</translation>
    </message>
    <message id="110408">
        <source>MySQL ODBC driver 5.1</source>
        <translation>Pilote MySQL ODBC 5.1</translation>
    </message>
    <message id="110409">
        <source>MySQL ODBC driver 3.51</source>
        <translation>Pilote MySQL ODBC 3.51</translation>
    </message>
    <message id="110410">
        <source>Which driver connects to the server?</source>
        <translation>Quel pilote se connecte au serveur ?</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Choisissez le fichier avec Parcourir :</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>Pa&amp;rcourir...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>Où se trouve le fichier ?</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Choisissez la version du fichier :</translation>
    </message>
    <message id="110415">
        <source>Excel 97 to 2003</source>
        <translation>Excel 97 à 2003</translation>
    </message>
    <message id="110416">
        <source>Access 97 to 2003</source>
        <translation>Access 97 à 2003</translation>
    </message>
    <message id="110417">
        <source>dBase V</source>
        <translation>dBase V</translation>
    </message>
    <message id="110418">
        <source>Lotus 1-2-3 WK4</source>
        <translation>Lotus 1-2-3 WK4</translation>
    </message>
    <message id="110419">
        <source>Which version made the file?</source>
        <translation>Quelle version a créé le fichier ?</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Imprimer seulement les enregistrements qui remplissent ces conditions :</translation>
    </message>
    <message id="110422">
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message id="110423">
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message id="110424">
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message id="110425">
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message id="110426">
        <source>equals</source>
        <translation>est égal à</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>contient</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>est supérieur à</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>est inférieur à</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>est différent de</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>La première ligne contient-elle les noms des colonnes ?</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>La première ligne contient les noms des colonnes</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>La première ligne contient des données</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Noms des colonnes</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Saisissez le mot de passe de la liste de diffusion :</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Saisissez le mot de passe, si la source de données en a un :</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Saisissez le numéro de port du serveur :</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Saisissez la requête (SQL) qui sélectionne les enregistrements :</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Requête</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Choisissez les enregistrements à imprimer :</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>dans le classeur Excel</translation>
    </message>
    <message id="110445">
        <source>in the Access database</source>
        <translation>dans la base de données Access</translation>
    </message>
    <message id="110446">
        <source>in the text file</source>
        <translation>dans le fichier texte</translation>
    </message>
    <message id="110447">
        <source>in the dBase file</source>
        <translation>dans le fichier dBase</translation>
    </message>
    <message id="110448">
        <source>in the Lotus 1-2-3 file</source>
        <translation>dans le fichier Lotus 1-2-3</translation>
    </message>
    <message id="110449">
        <source>in the MySQL database</source>
        <translation>dans la base de données MySQL</translation>
    </message>
    <message id="110450">
        <source>in the Oracle database</source>
        <translation>dans la base de données Oracle</translation>
    </message>
    <message id="110451">
        <source>in the SQL Server database</source>
        <translation>dans la base de données SQL Server</translation>
    </message>
    <message id="110452">
        <source>in the address book</source>
        <translation>dans le carnet d&apos;adresses</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>dans la liste Mailvane</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>dans les contacts Outlook</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>La liaison de données est prête.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>Un enregistrement a été trouvé</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>|1 enregistrements ont été trouvés</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Cliquez sur OK pour fermer l&apos;assistant.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>Vous pouvez maintenant ajouter des champs de données aux textes et aux codes-barres de l'étiquette.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>Utilisez les propriétés de l'étiquette pour changer la source de données plus tard.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>Les étiquettes sont imprimées pour chaque enregistrement.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Utilisez le filtre d'enregistrements pour n'imprimer qu'une partie des enregistrements.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>L&apos;assistant de données est terminé.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Récapitulatif</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>Quel caractère sépare les valeurs ?</translation>
    </message>
    <message id="110466">
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message id="110467">
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message id="110468">
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message id="110469">
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Autre :</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Saisissez le nom ou l'adresse du serveur :</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>Trier les enregistrements :</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>Trier les enregistrements selon ce champ</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Trier par</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Tri</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Choisissez la table :</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Choisissez la feuille :</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>Voulez-vous lire une table ou exécuter une requête ?</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>Voulez-vous lire une feuille ou exécuter une requête ?</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Lire une feuille</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Lire une table</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Exécuter une requête (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Table ou requête</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Saisissez le nom d'utilisateur et le mot de passe de la source de données :</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>&amp;Nom d'utilisateur :</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>&amp;Mot de passe</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>Nom d'utilisateur et mot de passe</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>La table des étapes de l'assistant de données cite une étape inconnue.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>La liste des tables n'a pas pu être lue.</translation>
    </message>
    <message id="110495">
        <source>1 record</source>
        <translation>1 enregistrement</translation>
    </message>
    <message id="110496">
        <source>|1 records</source>
        <translation>|1 enregistrements</translation>
    </message>
    <message id="110497">
        <source>The records of the label will be replaced by the new data. Do you want to go on?</source>
        <translation>Les enregistrements de l'étiquette vont être remplacés par les nouvelles données. Voulez-vous continuer ?</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message id="110499">
        <source>Hatch</source>
        <translation>Hachures</translation>
    </message>
    <message id="110500">
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message id="110501">
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message id="110503">
        <source>Sizing</source>
        <translation>Dimensionnement</translation>
    </message>
    <message id="110504">
        <source>Zoom, keep proportions</source>
        <translation>Zoom, proportions conservées</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Étirer</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>Comment l'image remplit son cadre</translation>
    </message>
    <message id="110507">
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message id="110508">
        <source>Low quality</source>
        <translation>Basse qualité</translation>
    </message>
    <message id="110509">
        <source>High quality</source>
        <translation>Haute qualité</translation>
    </message>
    <message id="110510">
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message id="110511">
        <source>Bicubic</source>
        <translation>Bicubique</translation>
    </message>
    <message id="110512">
        <source>Nearest neighbour</source>
        <translation>Plus proche voisin</translation>
    </message>
    <message id="110513">
        <source>High quality bilinear</source>
        <translation>Bilinéaire haute qualité</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>Bicubique haute qualité</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>Comment l'image est mise à l'échelle</translation>
    </message>
    <message id="110517">
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message id="110518">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="110519">
        <source>Hatch</source>
        <translation>Hachures</translation>
    </message>
    <message id="110520">
        <source>Horizontal lines</source>
        <translation>Lignes horizontales</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Lignes verticales</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>Diagonale avant</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Diagonale arrière</translation>
    </message>
    <message id="110524">
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message id="110525">
        <source>Diagonal cross</source>
        <translation>Croix diagonale</translation>
    </message>
    <message id="110526">
        <source>5 percent</source>
        <translation>5 pour cent</translation>
    </message>
    <message id="110527">
        <source>10 percent</source>
        <translation>10 pour cent</translation>
    </message>
    <message id="110528">
        <source>20 percent</source>
        <translation>20 pour cent</translation>
    </message>
    <message id="110529">
        <source>25 percent</source>
        <translation>25 pour cent</translation>
    </message>
    <message id="110530">
        <source>30 percent</source>
        <translation>30 pour cent</translation>
    </message>
    <message id="110531">
        <source>40 percent</source>
        <translation>40 pour cent</translation>
    </message>
    <message id="110532">
        <source>50 percent</source>
        <translation>50 pour cent</translation>
    </message>
    <message id="110533">
        <source>60 percent</source>
        <translation>60 pour cent</translation>
    </message>
    <message id="110534">
        <source>70 percent</source>
        <translation>70 pour cent</translation>
    </message>
    <message id="110535">
        <source>75 percent</source>
        <translation>75 pour cent</translation>
    </message>
    <message id="110536">
        <source>80 percent</source>
        <translation>80 pour cent</translation>
    </message>
    <message id="110537">
        <source>90 percent</source>
        <translation>90 pour cent</translation>
    </message>
    <message id="110538">
        <source>Light downward diagonal</source>
        <translation>Diagonale descendante claire</translation>
    </message>
    <message id="110539">
        <source>Light upward diagonal</source>
        <translation>Diagonale montante claire</translation>
    </message>
    <message id="110540">
        <source>Dark downward diagonal</source>
        <translation>Diagonale descendante foncée</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Diagonale montante foncée</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Diagonale descendante large</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Diagonale montante large</translation>
    </message>
    <message id="110544">
        <source>Light vertical</source>
        <translation>Verticale claire</translation>
    </message>
    <message id="110545">
        <source>Light horizontal</source>
        <translation>Horizontale claire</translation>
    </message>
    <message id="110546">
        <source>Narrow vertical</source>
        <translation>Verticale étroite</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Horizontale étroite</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Verticale foncée</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Horizontale foncée</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Diagonale descendante tiretée</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Diagonale montante tiretée</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Horizontale tiretée</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Verticale tiretée</translation>
    </message>
    <message id="110554">
        <source>Small confetti</source>
        <translation>Petits confettis</translation>
    </message>
    <message id="110555">
        <source>Large confetti</source>
        <translation>Grands confettis</translation>
    </message>
    <message id="110556">
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Vague</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Briques en diagonale</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Briques horizontales</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Tissage</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Écossais</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Pointillé</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Grille pointillée</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Losange pointillé</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Bardeaux</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Treillis</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Sphère</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Petite grille</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Petit damier</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Grand damier</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Losange contour</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Losange plein</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>Arrondi &amp;des coins</translation>
    </message>
    <message id="110576">
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message id="110577">
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message id="110578">
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message id="110579">
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Tirets</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Extrémités des tirets</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Plate</translation>
    </message>
    <message id="110584">
        <source>Round</source>
        <translation>Ronde</translation>
    </message>
    <message id="110585">
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message id="110586">
        <source>Square anchor</source>
        <translation>Ancre carrée</translation>
    </message>
    <message id="110587">
        <source>Round anchor</source>
        <translation>Ancre ronde</translation>
    </message>
    <message id="110588">
        <source>Diamond anchor</source>
        <translation>Ancre en losange</translation>
    </message>
    <message id="110589">
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message id="110590">
        <source>Solid</source>
        <translation>Continu</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Tiret</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Point</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Tiret point</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Tiret point point</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Plate</translation>
    </message>
    <message id="110596">
        <source>Round</source>
        <translation>Ronde</translation>
    </message>
    <message id="110597">
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message id="110601">
        <source>Please choose a hatch pattern.</source>
        <translation>Veuillez choisir un motif de hachures.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Veuillez choisir un style de ligne dans chaque liste.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>Les modifications n'ont pas pu être appliquées.</translation>
    </message>
    <message id="110606">
        <source>Graphic</source>
        <translation>Graphique</translation>
    </message>
    <message id="110607">
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message id="110611">
        <source>Copies</source>
        <translation>Exemplaires</translation>
    </message>
    <message id="110612">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="110613">
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message id="110614">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="110615">
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message id="110616">
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message id="110617">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="110618">
        <source>The first row holds the column names</source>
        <translation>La première ligne contient les noms des colonnes</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>Actualiser les données à l'ouverture, à l'impression et à l'export</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Assembler les exemplaires</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message id="110622">
        <source>&amp;Tables...</source>
        <translation>&amp;Tables...</translation>
    </message>
    <message id="110624">
        <source>Sort</source>
        <translation>Tri</translation>
    </message>
    <message id="110625">
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>Aucun enregistrement à imprimer : aucun enregistrement ne répond au filtre, ou aucun de ceux-ci n'est coché.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>L'étiquette est liée à une source de données. Voulez-vous supprimer la liaison ?</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>Le filtre d'enregistrements contient une erreur. Veuillez la corriger.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>Aucun enregistrement n'a été chargé depuis la source de données.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Classeur Excel</translation>
    </message>
    <message id="110634">
        <source>Access database</source>
        <translation>Base de données Access</translation>
    </message>
    <message id="110635">
        <source>Text file</source>
        <translation>Fichier texte</translation>
    </message>
    <message id="110636">
        <source>dBase or FoxPro table</source>
        <translation>Table dBase ou FoxPro</translation>
    </message>
    <message id="110637">
        <source>Lotus 1-2-3 worksheet</source>
        <translation>Feuille de calcul Lotus 1-2-3</translation>
    </message>
    <message id="110638">
        <source>MySQL server</source>
        <translation>Serveur MySQL</translation>
    </message>
    <message id="110639">
        <source>Oracle server</source>
        <translation>Serveur Oracle</translation>
    </message>
    <message id="110640">
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message id="110641">
        <source>Outlook contacts</source>
        <translation>Contacts Outlook</translation>
    </message>
    <message id="110642">
        <source>Mailvane list</source>
        <translation>Liste Mailvane</translation>
    </message>
    <message id="110643">
        <source>This label has no data source.</source>
        <translation>Cette étiquette n'a pas de source de données.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Choisissez un type de source ou utilisez l'assistant de données.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>Avec une source de données, chaque étiquette imprime les valeurs d'un enregistrement.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Enregistrements à imprimer : </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>&amp;Feuilles...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Feuille</translation>
    </message>
    <message id="110649">
        <source>&amp;Tables...</source>
        <translation>&amp;Tables...</translation>
    </message>
    <message id="110650">
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message id="110651">
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>&amp;Tables...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>Cette source ne demande aucun réglage.</translation>
    </message>
    <message id="110654">
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message id="110655">
        <source>Page...</source>
        <translation>Page...</translation>
    </message>
    <message id="110656">
        <source>Caps Lock</source>
        <translation>Verr. Maj</translation>
    </message>
    <message id="110657">
        <source>Num Lock</source>
        <translation>Verr. Num</translation>
    </message>
    <message id="110658">
        <source>All elements are shown</source>
        <translation>Tous les éléments sont affichés</translation>
    </message>
    <message id="110659">
        <source>Positions are not locked</source>
        <translation>Les positions ne sont pas verrouillées</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Charger une image depuis un fichier</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Numériser une image</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>Supprimer l'image</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>Le filtre contient une erreur</translation>
    </message>
    <message id="110664">
        <source>Paper size</source>
        <translation>Format du papier</translation>
    </message>
    <message id="110665">
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message id="110666">
        <source>This kind of data source cannot be read on this system.</source>
        <translation>Ce type de source de données ne peut pas être lu sur ce système.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Lettre US (8,5 x 11 po)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Lettre US petit (8,5 x 11 po)</translation>
    </message>
    <message id="110669">
        <source>Tabloid (11 x 17 in)</source>
        <translation>Tabloïd (11 x 17 po)</translation>
    </message>
    <message id="110670">
        <source>Ledger (17 x 11 in)</source>
        <translation>Ledger (17 x 11 po)</translation>
    </message>
    <message id="110671">
        <source>Legal (8.5 x 14 in)</source>
        <translation>Légal US (8,5 x 14 po)</translation>
    </message>
    <message id="110672">
        <source>Statement (5.5 x 8.5 in)</source>
        <translation>Statement (5,5 x 8,5 po)</translation>
    </message>
    <message id="110673">
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Exécutif (7,25 x 10,5 po)</translation>
    </message>
    <message id="110674">
        <source>A3 (297 x 420 mm)</source>
        <translation>A3 (297 x 420 mm)</translation>
    </message>
    <message id="110675">
        <source>A4 (210 x 297 mm)</source>
        <translation>A4 (210 x 297 mm)</translation>
    </message>
    <message id="110676">
        <source>A4 small (210 x 297 mm)</source>
        <translation>A4 petit (210 x 297 mm)</translation>
    </message>
    <message id="110677">
        <source>A5 (148 x 210 mm)</source>
        <translation>A5 (148 x 210 mm)</translation>
    </message>
    <message id="110678">
        <source>B4 (250 x 354 mm)</source>
        <translation>B4 (250 x 354 mm)</translation>
    </message>
    <message id="110679">
        <source>B5 (182 x 257 mm)</source>
        <translation>B5 (182 x 257 mm)</translation>
    </message>
    <message id="110680">
        <source>Folio (8.5 x 13 in)</source>
        <translation>Folio (8,5 x 13 po)</translation>
    </message>
    <message id="110681">
        <source>Quarto (215 x 275 mm)</source>
        <translation>Quarto (215 x 275 mm)</translation>
    </message>
    <message id="110682">
        <source>10 x 14 in</source>
        <translation>10 x 14 po</translation>
    </message>
    <message id="110683">
        <source>11 x 17 in</source>
        <translation>11 x 17 po</translation>
    </message>
    <message id="110684">
        <source>Note (8.5 x 11 in)</source>
        <translation>Note (8,5 x 11 po)</translation>
    </message>
    <message id="110685">
        <source>Envelope #9 (3.875 x 8.875 in)</source>
        <translation>Enveloppe n° 9 (3,875 x 8,875 po)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>Enveloppe n° 10 (4,125 x 9,5 po)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>Enveloppe n° 11 (4,5 x 10,375 po)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>Enveloppe n° 12 (4,75 x 11 po)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>Enveloppe n° 14 (5 x 11,5 po)</translation>
    </message>
    <message id="110690">
        <source>C size sheet (17 x 22 in)</source>
        <translation>Feuille format C (17 x 22 po)</translation>
    </message>
    <message id="110691">
        <source>D size sheet (22 x 34 in)</source>
        <translation>Feuille format D (22 x 34 po)</translation>
    </message>
    <message id="110692">
        <source>E size sheet (34 x 44 in)</source>
        <translation>Feuille format E (34 x 44 po)</translation>
    </message>
    <message id="110693">
        <source>Envelope DL (110 x 220 mm)</source>
        <translation>Enveloppe DL (110 x 220 mm)</translation>
    </message>
    <message id="110694">
        <source>Envelope C3 (324 x 458 mm)</source>
        <translation>Enveloppe C3 (324 x 458 mm)</translation>
    </message>
    <message id="110695">
        <source>Envelope C4 (229 x 324 mm)</source>
        <translation>Enveloppe C4 (229 x 324 mm)</translation>
    </message>
    <message id="110696">
        <source>Envelope C5 (162 x 229 mm)</source>
        <translation>Enveloppe C5 (162 x 229 mm)</translation>
    </message>
    <message id="110697">
        <source>Envelope C6 (114 x 162 mm)</source>
        <translation>Enveloppe C6 (114 x 162 mm)</translation>
    </message>
    <message id="110698">
        <source>Envelope C65 (114 x 229 mm)</source>
        <translation>Enveloppe C65 (114 x 229 mm)</translation>
    </message>
    <message id="110699">
        <source>Envelope B4 (250 x 353 mm)</source>
        <translation>Enveloppe B4 (250 x 353 mm)</translation>
    </message>
    <message id="110700">
        <source>Envelope B5 (176 x 250 mm)</source>
        <translation>Enveloppe B5 (176 x 250 mm)</translation>
    </message>
    <message id="110701">
        <source>Envelope B6 (176 x 125 mm)</source>
        <translation>Enveloppe B6 (176 x 125 mm)</translation>
    </message>
    <message id="110702">
        <source>Envelope Italy (110 x 230 mm)</source>
        <translation>Enveloppe Italie (110 x 230 mm)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Enveloppe Monarch (3,875 x 7,5 po)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>Enveloppe 6 3/4 (3,625 x 6,5 po)</translation>
    </message>
    <message id="110705">
        <source>US standard fanfold (14.875 x 11 in)</source>
        <translation>Papier continu US (14,875 x 11 po)</translation>
    </message>
    <message id="110706">
        <source>German standard fanfold (8.5 x 12 in)</source>
        <translation>Papier continu allemand (8,5 x 12 po)</translation>
    </message>
    <message id="110707">
        <source>German legal fanfold (8.5 x 13 in)</source>
        <translation>Papier continu allemand Légal (8,5 x 13 po)</translation>
    </message>
    <message id="110708">
        <source>User-defined size</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message id="110709">
        <source>Labels on the sheet</source>
        <translation>Étiquettes sur la planche</translation>
    </message>
    <message id="110710">
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message id="110711">
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Papier continu</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>La mise en page ne peut pas être affichée : veuillez vérifier les dimensions.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>Aperçu de la mise en page</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Marges et espacements</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Marge gauche</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Marge droite</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Marge supérieure</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Marge inférieure</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Espacement horizontal</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Espacement vertical</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Tolérance</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Espace entre le bord gauche du papier et la première colonne</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Espace entre le bord droit du papier et la dernière colonne</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Espace entre le bord supérieur du papier et la première ligne</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Espace entre le bord inférieur du papier et la dernière ligne</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>Espace entre deux colonnes</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>Espace entre deux lignes</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>De combien une étiquette peut dépasser ses bords (0 à 5 mm)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>L'image n'est affichée qu'à l'écran, derrière les étiquettes ; elle n'est pas imprimée.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Informations sur la mise en page</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>Quand la mise en page change</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>Laisser les éléments tels quels</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>Mettre les éléments à l'échelle des étiquettes</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>Mettre aussi les tailles de police à l'échelle</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Mettre aussi les cadres de page à l'échelle</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>Largeur du papier</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>Hauteur du papier</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>La mise en page n'a pas pu être appliquée.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>Aucune étiquette ne tient sur le papier.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message id="110762">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="110763">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="110764">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="110765">
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message id="110766">
        <source>First</source>
        <translation>Première</translation>
    </message>
    <message id="110767">
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message id="110768">
        <source>Previous</source>
        <translation>Précédente</translation>
    </message>
    <message id="110769">
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Suivante</translation>
    </message>
    <message id="110771">
        <source>Last page</source>
        <translation>Dernière page</translation>
    </message>
    <message id="110772">
        <source>Last</source>
        <translation>Dernière</translation>
    </message>
    <message id="110773">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Planche</translation>
    </message>
    <message id="110776">
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message id="110777">
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message id="110778">
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message id="110779">
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message id="110780">
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message id="110781">
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message id="110782">
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message id="110783">
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message id="110785">
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Barré</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Alignement horizontal</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Alignement vertical</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>Centré</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Milieu</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>Renvoi à la ligne</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>Pages où le cadre apparaît</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>Toutes les pages</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Pages impaires</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Pages paires</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>Première page seulement</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Dernière page seulement</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>Ne pas imprimer sur la première page</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>Ne pas imprimer sur la dernière page</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>Si le cadre est imprimé devant ou derrière les étiquettes</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>Au-dessus des étiquettes</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>Sous les étiquettes</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Veuillez choisir les pages où le cadre apparaît.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Veuillez choisir l'alignement horizontal.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Veuillez choisir l'alignement vertical.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, gras</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, italique</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, barré</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, souligné</translation>
    </message>
    <message id="110816">
        <source>Page box</source>
        <translation>Cadre de page</translation>
    </message>
    <message id="110817">
        <source>Catalogue</source>
        <translation>Catalogue</translation>
    </message>
    <message id="110825">
        <source>A search is running. Do you want to stop it?</source>
        <translation>Une recherche est en cours. Voulez-vous l'arrêter ?</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Veuillez saisir le texte à rechercher.</translation>
    </message>
    <message id="110843">
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message id="110854">
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message id="110855">
        <source>Outline with filled letters</source>
        <translation>Contour avec lettres pleines</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Contour seul, lettres creuses</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Texte droit</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>Rotation du texte en degrés</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Texte sur un cercle</translation>
    </message>
    <message id="110860">
        <source>Start angle</source>
        <translation>Angle de départ</translation>
    </message>
    <message id="110861">
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
    <message id="110862">
        <source>Part of the circle</source>
        <translation>Part du cercle</translation>
    </message>
    <message id="110866">
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message id="110867">
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message id="110868">
        <source>Brand</source>
        <translation>Fabricant</translation>
    </message>
    <message id="110869">
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message id="110870">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Mise en page</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>L'image n'a pas pu être chargée.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>Les données ne sont pas une image dans un format que ce programme peut lire.</translation>
    </message>
    <message id="110876">
        <source>&amp;Graphics</source>
        <translation>&amp;Graphiques</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message id="110878">
        <source>Print the box</source>
        <translation>Imprimer le cadre</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Imprimer sur</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>Le moteur d'étiquettes ne peut pas démarrer. Veuillez réinstaller le programme.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Niveau de correction d'erreurs</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Correction d'erreurs</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Ne plus me demander</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>Voulez-vous régler la quantité pour remplir toute la planche ?</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>Un code POSTNET a 5, 9 ou 11 chiffres.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Code-barres et texte</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Code-barres seul</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>ASCII étendu</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>Un code PLANET a 11 ou 13 chiffres.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>Le Code 11 ne contient que des chiffres et le signe moins.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Champ de quantité</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>&amp;Champs...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Veuillez choisir le champ de quantité, ou (aucun).</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>Quel champ contient le nombre d'étiquettes à imprimer pour chaque enregistrement ?</translation>
    </message>
    <message id="110904">
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message id="110905">
        <source>Fewer</source>
        <translation>Moins</translation>
    </message>
    <message id="110909">
        <source>Printing order</source>
        <translation>Ordre d'impression</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>Colonne par colonne</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>Ligne par ligne</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Ajustement du texte</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Réduire pour ajuster</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>Les données n'ont pas pu être lues.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>Données copiées dans le presse-papiers</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>Un classeur, une base de données ou un fichier texte, ou le presse-papiers</translation>
    </message>
    <message id="110919">
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message id="110920">
        <source>Top left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message id="110921">
        <source>Top centre</source>
        <translation>En haut au centre</translation>
    </message>
    <message id="110922">
        <source>Top right</source>
        <translation>En haut à droite</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>Au milieu à gauche</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>Au centre</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>Au milieu à droite</translation>
    </message>
    <message id="110926">
        <source>Bottom left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message id="110927">
        <source>Bottom centre</source>
        <translation>En bas au centre</translation>
    </message>
    <message id="110928">
        <source>Bottom right</source>
        <translation>En bas à droite</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Où l'image se place dans son cadre</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Veuillez choisir le dimensionnement de l'image.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Veuillez choisir l'alignement de l'image.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>Exporter un &amp;code-barres en image...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Veuillez choisir un code-barres dans la liste.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>&amp;Ouvrir le dossier après l'exportation</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Veuillez choisir une qualité.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Exporter les étiquettes en &amp;images...</translation>
    </message>
    <message id="110944">
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message id="110945">
        <source>Export barcode</source>
        <translation>Exporter le code-barres</translation>
    </message>
    <message id="110946">
        <source>Export labels</source>
        <translation>Exporter les étiquettes</translation>
    </message>
    <message id="110947">
        <source>Choose the labels to export.</source>
        <translation>Choisissez les étiquettes à exporter.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>Fichier d'exportation</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>La base de données des enregistrements exportés n'a pas pu être créée.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>Les enregistrements exportés n'ont pas tous pu être écrits dans la base de données.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message id="110956">
        <source>And</source>
        <translation>Et</translation>
    </message>
    <message id="110957">
        <source>Or</source>
        <translation>Ou</translation>
    </message>
    <message id="110958">
        <source>Check the combination of the application identifiers</source>
        <translation>Vérifier la combinaison des identificateurs d'application</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>Le moteur de codes-barres a refusé le contenu</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Choisir une image dans la bibliothèque clipart</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>Images clipart</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message id="110964">
        <source>&amp;Barcode</source>
        <translation>&amp;Code-barres</translation>
    </message>
    <message id="110965">
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message id="110966">
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message id="110967">
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Insérer un champ de données</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Insérer un compteur</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Insérer une référence</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>Afficher le texte tel qu'il sera imprimé</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>Cette étiquette n'a pas de source de données. Voulez-vous lancer l'assistant de données ?</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message id="110992">
        <source>Decimal (0-9)</source>
        <translation>Décimal (0-9)</translation>
    </message>
    <message id="110993">
        <source>Base 36, upper case (0-9, A-Z)</source>
        <translation>Base 36, majuscules (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>Base 36, minuscules (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Lettres majuscules (A-Z)</translation>
    </message>
    <message id="110996">
        <source>Letters, lower case (a-z)</source>
        <translation>Lettres minuscules (a-z)</translation>
    </message>
    <message id="110997">
        <source>Hexadecimal (0-9, A-F)</source>
        <translation>Hexadécimal (0-9, A-F)</translation>
    </message>
    <message id="110998">
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message id="111000">
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message id="111001">
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message id="111002">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="111003">
        <source>Count on after printing</source>
        <translation>Continuer le comptage après l'impression</translation>
    </message>
    <message id="111004">
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message id="111005">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="111006">
        <source>Data field</source>
        <translation>Champ de données</translation>
    </message>
    <message id="111007">
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>Modifier le champ</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>Modifier le compteur</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>Modifier la référence</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Afficher cette boîte de dialogue à l'insertion</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Veuillez choisir une référence.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Veuillez choisir un champ.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>Le pas ne doit pas être 0.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>Le nombre de chiffres doit être compris entre 1 et 255.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Veuillez choisir le type de compteur.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Lecture des paramètres...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Chargement des paramètres d'impression...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Chargement des options...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Chargement des barres d'outils...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>Lecture de la liste des polices...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Création d'un nouveau document...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>Application de la langue de l'interface...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>À propos de ce code-barres</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>En savoir plus sur ce code-barres</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13 : le numéro d'article à 13 chiffres utilisé pour les produits du commerce dans le monde entier. Saisissez 12 chiffres ; le chiffre de contrôle est ajouté.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8 : le numéro d'article court pour les petits emballages. Saisissez 7 chiffres ; le chiffre de contrôle est ajouté.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128 : le Code 128 avec le départ FNC1 qui signale des données GS1.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14 : le code à 14 chiffres des unités d'expédition. Saisissez 13 chiffres si le chiffre de contrôle est ajouté automatiquement, les 14 s'il est saisi avec le code.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A : le code produit à 12 chiffres d'Amérique du Nord ; UPC-E en est la forme courte. Saisissez 11 chiffres ; le chiffre de contrôle est ajouté.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39 : chiffres, majuscules et quelques symboles, ou tout caractère ASCII avec ASCII étendu ; très répandu dans l'industrie.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5 : chiffres uniquement, par paires.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar : chiffres et quelques symboles, entre des caractères de début et de fin A à D ; utilisé par les bibliothèques et les banques du sang.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix : un code carré à deux dimensions pour beaucoup de données dans peu d'espace.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code : un code à deux dimensions lu par les téléphones ; contient du texte, des adresses et des liens.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET : l'ancien code postal des États-Unis pour les codes ZIP.</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5 : chiffres uniquement ; un ancien code industriel.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93 : une version plus dense du Code 39.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11 : chiffres et signe moins ; utilisé pour les équipements de télécommunication.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET : le code postal des États-Unis pour le suivi du courrier.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128 : tous les caractères ASCII dans un code compact.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128 : le Code 128 avec des identificateurs d'application GS1, comme (01) pour le numéro d'article.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>Le contenu est valide.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Seuls les chiffres, les majuscules, l'espace et - . $ / + % sont autorisés ; cochez ASCII étendu pour les autres caractères.</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>Voulez-vous garder le code-barres tel quel ?</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Valide</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Longueur incorrecte</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>Caractère non autorisé</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Caractère de début ou de fin manquant</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Refusé</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>Aucun contenu</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Type de code-barres inconnu</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Code complémentaire incorrect</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message id="111060">
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message id="111061">
        <source>Scan</source>
        <translation>Numériser</translation>
    </message>
    <message id="111062">
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message id="111063">
        <source>Paper type</source>
        <translation>Type de papier</translation>
    </message>
    <message id="111064">
        <source>Browse by folder</source>
        <translation>Parcourir par dossier</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Recherchez une mise en page par une partie de son nom, comme 3 x 8 ou 70 x 37 :</translation>
    </message>
    <message id="111066">
        <source>Export pa&amp;ges...</source>
        <translation>Exporter les &amp;pages...</translation>
    </message>
    <message id="111067">
        <source>Export pages</source>
        <translation>Exporter les pages</translation>
    </message>
    <message id="111068">
        <source>Choose the pages to export.</source>
        <translation>Choisissez les pages à exporter.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>&amp;Toutes les pages</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>&amp;Page actuelle</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>P&amp;ages :</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Saisissez un numéro de page ou une plage, par exemple 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Veuillez choisir les pages à exporter.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>La plage de pages n'est pas valide.</translation>
    </message>
    <message id="111077">
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message id="111078">
        <source>&amp;Quality</source>
        <translation>&amp;Qualité</translation>
    </message>
    <message id="111079">
        <source>Please choose a file format.</source>
        <translation>Veuillez choisir un format de fichier.</translation>
    </message>
    <message id="111080">
        <source>Exporting</source>
        <translation>Exportation</translation>
    </message>
    <message id="111084">
        <source>New labels</source>
        <translation>Nouvelles étiquettes</translation>
    </message>
    <message id="111085">
        <source>Start a new label job</source>
        <translation>Commencer un nouveau document</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Choisir une mise en page</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message id="111089">
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
    <message id="111090">
        <source>Example files</source>
        <translation>Fichiers d'exemple</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>Plus d'exemples...</translation>
    </message>
    <message id="111092">
        <source>Opening files</source>
        <translation>Ouverture de fichiers</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>Enregistrer comme &amp;modèle par défaut</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message id="111102">
        <source>www.quillmark.example</source>
        <translation>www.quillmark.example</translation>
    </message>
    <message id="111105">
        <source>The label size will be |1. Do you want to go on?</source>
        <translation>La taille de l'étiquette sera de |1. Voulez-vous continuer ?</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Ajouter à la rotation actuelle</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>Définir la rotation</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Angle en degrés</translation>
    </message>
    <message id="111109">
        <source>Rotate by 45°</source>
        <translation>Rotation de 45°</translation>
    </message>
    <message id="111110">
        <source>Rotate by 90°</source>
        <translation>Rotation de 90°</translation>
    </message>
    <message id="111111">
        <source>Rotate by 180°</source>
        <translation>Rotation de 180°</translation>
    </message>
    <message id="111112">
        <source>Rotate by 270°</source>
        <translation>Rotation de 270°</translation>
    </message>
    <message id="111113">
        <source>Rotate by an angle...</source>
        <translation>Rotation selon un angle...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>Aucune rotation</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>Voulez-vous exporter malgré tout ?</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>&amp;Taille automatique</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>Manuelle</translation>
    </message>
    <message id="111118">
        <source>Anchored left</source>
        <translation>Ancré à gauche</translation>
    </message>
    <message id="111119">
        <source>Anchored in the centre</source>
        <translation>Ancré au centre</translation>
    </message>
    <message id="111120">
        <source>Anchored right</source>
        <translation>Ancré à droite</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>Ce code-barres contient des éléments qu'un code-barres ne peut pas recevoir (des références, ou des champs de données absents de la source de données de l'étiquette). Ils ne sont pas affichés ici, et OK ou Appliquer après une modification les supprime.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Veuillez saisir une largeur et une hauteur supérieures à 0.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>Les liaisons de données de ce document se connectent à des serveurs de bases de données ou exécutent des requêtes enregistrées dans le document :</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>exécute une requête enregistrée dans le document</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>Voulez-vous vous connecter maintenant ? Avec Non, le document garde les enregistrements stockés dans son fichier et ne se connecte à rien.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>L'actualisation a été annulée.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Numéro de page</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Nombre de pages</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>Première étiquette de la page</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Dernière étiquette de la page</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Nombre d'étiquettes</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>Chemin du fichier</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Fabricant de la mise en page</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Informations sur la mise en page</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Nom de la mise en page</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Nom de l'ordinateur</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Numéro d'étiquette</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Nom du groupe d'étiquettes</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Chiffre de contrôle modulo 10</translation>
    </message>
    <message id="300100">
        <source>No filter</source>
        <translation>Aucun filtre</translation>
    </message>
    <message id="300101">
        <source>One condition</source>
        <translation>Une condition</translation>
    </message>
    <message id="300102">
        <source>Two conditions</source>
        <translation>Deux conditions</translation>
    </message>
    <message id="300110">
        <source>Font of the human-readable text</source>
        <translation>Police du texte lisible</translation>
    </message>
    <message id="300111">
        <source>Sample</source>
        <translation>Aperçu</translation>
    </message>
    <message id="300112">
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message id="300113">
        <source>The code is longer than needed: the extra digits will be dropped.</source>
        <translation>Le code est plus long que nécessaire : les chiffres en trop seront supprimés.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Code trop long</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Lettres minuscules</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>Les lettres minuscules seront imprimées en majuscules.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Veuillez saisir une largeur et une hauteur d'étiquette supérieures à 0.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Les mises à jour ne peuvent être installées que par un utilisateur disposant des droits d'administrateur.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417 : un code empilé à deux dimensions pour de grandes quantités de données, comme sur les cartes d'identité et les étiquettes d'expédition.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>&amp;Copier le groupe d'étiquettes</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>Co&amp;ller le groupe d'étiquettes</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Répétitions</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Recommencer</translation>
    </message>
    <message id="300125">
        <source>Maximum value</source>
        <translation>Valeur maximale</translation>
    </message>
    <message id="300126">
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message id="300127">
        <source>at each label group</source>
        <translation>à chaque groupe d'étiquettes</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0 : pas de maximum)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Veuillez choisir quand le compteur recommence.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>Le nombre de répétitions ne doit pas être 0.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>La valeur maximale et le pas doivent avoir le même signe.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>Sans tenir compte des signes, la valeur maximale doit être au moins égale au pas.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>La valeur maximale doit se situer au-delà de la valeur de départ.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Encodage du texte</translation>
    </message>
    <message id="300135">
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message id="300136">
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message id="300139">
        <source>Log on with the trusted login of this computer</source>
        <translation>Se connecter avec l'authentification approuvée de cet ordinateur</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>Fichier PDF écrit : |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>L'ensemble de documents est incomplet. Ces fichiers ont été écrits avant l'arrêt de l'impression :</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Centrer verticalement</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>Centrer dans les deux sens</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Annuler : |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Rétablir : |1</translation>
    </message>
    <message id="300480">
        <source>Page |1/|2</source>
        <translation>Page |1/|2</translation>
    </message>
    <message id="300481">
        <source>Labels |1-|2/|3</source>
        <translation>Étiquettes |1-|2/|3</translation>
    </message>
    <message id="300482">
        <source>Groups: |1</source>
        <translation>Groupes : |1</translation>
    </message>
    <message id="300483">
        <source>Zoom |1%</source>
        <translation>Zoom |1 %</translation>
    </message>
    <message id="300484">
        <source>The data could not be refreshed (|1 of |2 label groups failed).</source>
        <translation>Les données n'ont pas pu être actualisées (échec pour |1 des |2 groupes d'étiquettes).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>Voulez-vous couper les éléments sélectionnés (|1) ?</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>Voulez-vous supprimer les éléments sélectionnés (|1) ?</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>Voulez-vous couper l'élément sélectionné « |1 » ?</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>Voulez-vous supprimer l'élément sélectionné « |1 » ?</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>Voulez-vous couper l'élément sélectionné ?</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>Voulez-vous supprimer l'élément sélectionné ?</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>Voulez-vous supprimer l'étiquette « |1 » ?</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (lié à des enregistrements)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Quantité pour |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Impression de la page |1</translation>
    </message>
    <message id="300490">
        <extracomment>The print-progress box's sheet line: the sheet printed now and the sheets of the job.</extracomment>
        <source>Sheet |1 of |2</source>
        <translation>Planche |1 sur |2</translation>
    </message>
    <message id="300491">
        <extracomment>The print-progress box's copy line: the copy printed now (a noun) and the copies of the job.</extracomment>
        <source>Copy |1 of |2</source>
        <translation>Exemplaire |1 sur |2</translation>
    </message>
    <message id="300492">
        <source>Label size: |1 x |2</source>
        <translation>Taille de l'étiquette : |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Imprimer sur |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>&amp;Page actuelle (page |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Propriétés de |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>base de données |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>lit la table |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Impression (|1)</translation>
    </message>
    <message id="300326">
        <source>The data file of the label group &quot;|1&quot; was not found: |2. The group uses the |3 records stored in the job until the file is back.</source>
        <translation>Le fichier de données du groupe d'étiquettes &quot;|1&quot; est introuvable : |2. Le groupe utilise les |3 enregistrements conservés dans le document jusqu'à ce que le fichier soit de retour.</translation>
    </message>
    <message id="300320">
        <source>The records of the label group &quot;|1&quot; were read again. What no longer fits the new records was removed:</source>
        <translation>Les enregistrements du groupe d'étiquettes &quot;|1&quot; ont été relus. Ce qui ne correspond plus aux nouveaux enregistrements a été supprimé :</translation>
    </message>
    <message id="300321">
        <source>The record filter: it uses fields the records no longer have (|1). Every record is used again, also those the filter left out.</source>
        <translation>Le filtre d'enregistrements : il utilise des champs que les enregistrements n'ont plus (|1). Tous les enregistrements sont de nouveau utilisés, y compris ceux que le filtre excluait.</translation>
    </message>
    <message id="300322">
        <source>The record filter: it cannot be applied to the new records. Every record is used again, also those the filter left out.</source>
        <translation>Le filtre d'enregistrements : il ne peut pas être appliqué aux nouveaux enregistrements. Tous les enregistrements sont de nouveau utilisés, y compris ceux que le filtre excluait.</translation>
    </message>
    <message id="300323">
        <source>The sort by |1: the records no longer have this field.</source>
        <translation>Le tri par |1 : les enregistrements n'ont plus ce champ.</translation>
    </message>
    <message id="300324">
        <source>The sort by |1: it cannot be applied to the new records.</source>
        <translation>Le tri par |1 : il ne peut pas être appliqué aux nouveaux enregistrements.</translation>
    </message>
    <message id="300325">
        <source>The data field of the pictures bound to |1: the records no longer have it. These pictures show that their image is missing until they are bound again.</source>
        <translation>Le champ de données des images liées à |1 : les enregistrements ne l'ont plus. Ces images indiquent que leur image manque jusqu'à ce qu'elles soient liées de nouveau.</translation>
    </message>
    <message id="300340">
        <source>There is nothing to paste: cut or copy elements or page boxes first.</source>
        <translation>Il n'y a rien à coller : coupez ou copiez d'abord des éléments ou des cadres de page.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>Rien n'a été collé : cliquez sur l'étiquette qui doit recevoir les éléments, puis collez.</translation>
    </message>
    <message id="300530">
        <source>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</source>
        <translation>l'image &quot;%1&quot; demande au moins %2 de mémoire pour être décodée et dessinée à côté des autres images de l'étiquette ; au plus %3 de la mémoire que ce programme peut utiliser peuvent y être consacrés.</translation>
    </message>
    <message id="120001">
        <source>Arrows</source>
        <translation>Flèches</translation>
    </message>
    <message id="120002">
        <source>Signs</source>
        <translation>Signes</translation>
    </message>
    <message id="120003">
        <source>Frames</source>
        <translation>Cadres</translation>
    </message>
    <message id="120004">
        <source>Office</source>
        <translation>Bureau</translation>
    </message>
    <message id="120005">
        <source>Food</source>
        <translation>Alimentation</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Transports</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>Aucun scanner ni appareil photo n'a été trouvé.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Choisir la source</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Scanners et appareils photo :</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Numérisation...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>L'image n'a pas pu être acquise :</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Recherche de scanners et d'appareils photo...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>L'image n'a pas pu être enregistrée.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>Le périphérique ne prend pas en charge cette opération.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>La numérisation a été annulée.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>Le périphérique est occupé.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>Le périphérique a refusé un réglage.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>Le périphérique n'a plus de données.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>Le chargeur de documents est bloqué.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>Le chargeur de documents est vide.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>Le capot du scanner est ouvert.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>Le périphérique n'a pas pu être lu ou écrit.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>La mémoire est insuffisante.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>L'accès au périphérique a été refusé.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>Le périphérique a signalé l'erreur |1.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>Le périphérique a envoyé une trame qu'il n'avait pas annoncée.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>Le périphérique a envoyé un type de trame que ce programme ne peut pas accepter.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>Le périphérique a envoyé |1 bits par échantillon.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>L'image est trop grande ou n'a pas de taille.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>La longueur de ligne du périphérique ne correspond pas à sa largeur et à sa profondeur.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>Le périphérique a envoyé des trames dans un ordre que ce programme ne peut pas accepter.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>Les trames de couleur du périphérique ne concordent pas.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>L'image est trop grande.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>Le périphérique n'a envoyé aucune image.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>Le périphérique n'a pas envoyé les trois couleurs.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>La page d'aide n'a pas pu être ouverte. Ouvrez ce fichier dans un navigateur Web :</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>Cette installation est gérée par le gestionnaire de paquets du système. Les mises à jour viennent du gestionnaire de paquets.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>Aucune adresse de mise à jour n'est configurée pour cette installation. Les mises à jour arrivent avec l'installation (le gestionnaire de paquets ou une nouvelle compilation).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>Les paramètres n'ont pas pu être enregistrés. Leurs modifications restent valables jusqu'à la fermeture du programme.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>Un fichier de paramètres endommagé a été mis de côté ; tous les paramètres ont repris leur valeur par défaut. Le fichier endommagé est conservé sous le nom :</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>Le dossier n'existe pas.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>Vous n'avez pas le droit d'écrire à cet endroit.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>Un dossier porte le nom du fichier.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Autre chose qu'un fichier (un tube ou un périphérique) porte son nom.</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>Son contenu ne peut pas être réécrit en entier.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>La raison est inconnue.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>Le nombre d'exemplaires peut avoir au plus six chiffres (jusqu'à 999 999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>Ces éléments n'ont pas pu être fusionnés avec leurs données :</translation>
    </message>
    <message id="120913">
        <source>group &quot;%1&quot;</source>
        <translation>groupe &quot;%1&quot;</translation>
    </message>
    <message id="120914">
        <source>field &quot;%1&quot;</source>
        <translation>champ &quot;%1&quot;</translation>
    </message>
    <message id="120915">
        <source>label %1</source>
        <translation>étiquette %1</translation>
    </message>
    <message id="120916">
        <source>record %1</source>
        <translation>enregistrement %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>le champ ne figure pas dans les données du groupe.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(et sur %1 autre(s) étiquette(s))</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>le fichier image &quot;%1&quot; n'a pas pu être lu.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>Un fichier se trouve à la place de l'un de ses dossiers.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>Il n'y a pas de dossier personnel (HOME n'est pas défini).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 a besoin d'environ %2 de mémoire pour être chargé ; au plus %3 de la mémoire que ce programme peut utiliser peuvent servir au chargement des données.</translation>
    </message>
    <message id="300510">
        <source>The file &quot;%1&quot;</source>
        <translation>Le fichier « %1 »</translation>
    </message>
    <message id="300511">
        <source>%1 of the file &quot;%2&quot;</source>
        <translation>%1 du fichier « %2 »</translation>
    </message>
    <message id="300512">
        <source>The part %1</source>
        <translation>L'élément %1</translation>
    </message>
    <message id="300513">
        <source>The table of shared strings</source>
        <translation>Le tableau des textes partagés</translation>
    </message>
    <message id="300514">
        <source>The sheet %1</source>
        <translation>Le contenu de la feuille %1</translation>
    </message>
    <message id="300515">
        <source>The clipboard's text</source>
        <translation>Le texte du presse-papiers</translation>
    </message>
    <message id="300516">
        <source>The text</source>
        <translation>Le texte</translation>
    </message>
    <message id="300517">
        <source>The number of copies the quantities ask for</source>
        <translation>Le nombre d'exemplaires demandé par les quantités</translation>
    </message>
    <message id="300518">
        <source>The sheet</source>
        <translation>Le contenu de la feuille</translation>
    </message>
    <message id="300519">
        <source>A record asks for more than %1 copies; at most %1 copies of one record can be loaded.</source>
        <translation>Un enregistrement demande plus de %1 exemplaires ; au plus %1 exemplaires d'un enregistrement peuvent être chargés.</translation>
    </message>
    <message id="300520">
        <source>The quantities ask for %1 records; at most %2 records can be loaded.</source>
        <translation>Les quantités demandent %1 enregistrements ; au plus %2 enregistrements peuvent être chargés.</translation>
    </message>
    <message id="300521">
        <source>The first line has %1 fields; at most %2 fields can be loaded.</source>
        <translation>La première ligne a %1 champs ; au plus %2 champs peuvent être chargés.</translation>
    </message>
    <message id="300522">
        <source>The text holds more than %1 records; at most %1 records can be loaded.</source>
        <translation>Le texte contient plus de %1 enregistrements ; au plus %1 enregistrements peuvent être chargés.</translation>
    </message>
    <message id="300523">
        <source>The cells of the workbook &quot;%1&quot; take more than %2; at most %2 of the memory this program may use can be used for loading data.</source>
        <translation>Les cellules du classeur « %1 » occupent plus de %2 ; au plus %2 de la mémoire que ce programme peut utiliser peuvent servir au chargement des données.</translation>
    </message>
    <message id="300524">
        <source>The file &quot;%1&quot; is larger than %2, the most an Access database can hold.</source>
        <translation>Le fichier « %1 » dépasse %2, le maximum qu'une base de données Access peut contenir.</translation>
    </message>
    <message id="300560">
        <source>The text of the memos</source>
        <translation>Le texte des mémos</translation>
    </message>
    <message id="300561">
        <source>the records of the group "|1" could not be read again: |2</source>
        <translation>les enregistrements du groupe "|1" n'ont pas pu être relus : |2</translation>
    </message>
    <message id="300562">
        <source>cannot print "|1": |2</source>
        <translation>impossible d'imprimer "|1" : |2</translation>
    </message>
    <message id="300563">
        <source>cannot open "|1": |2</source>
        <translation>impossible d'ouvrir "|1" : |2</translation>
    </message>
    <message id="300564">
        <source>there is no such file.</source>
        <translation>ce fichier n'existe pas.</translation>
    </message>
    <message id="300565">
        <source>it is not a label file or it cannot be read.</source>
        <translation>ce n'est pas un fichier d'étiquettes ou il ne peut pas être lu.</translation>
    </message>
    <message id="300566">
        <source>stopped by |1 before it printed.</source>
        <translation>arrêté par |1 avant l'impression.</translation>
    </message>
    <message id="300567">
        <source>stopped by |1</source>
        <translation>arrêté par |1</translation>
    </message>
    <message id="300568">
        <source>; the set of documents is incomplete: only |1 was written</source>
        <translation>; l'ensemble des documents est incomplet : seul |1 a été écrit</translation>
    </message>
    <message id="300569">
        <source>; the set of documents is incomplete: only |1 were written</source>
        <translation>; l'ensemble des documents est incomplet : seuls |1 ont été écrits</translation>
    </message>
    <message id="300570">
        <source>The data file of the label group "|1" was not found: |2. The group uses the 1 record stored in the job until the file is back.</source>
        <translation>Le fichier de données du groupe d'étiquettes "|1" est introuvable : |2. Le groupe utilise l'unique enregistrement conservé dans le document jusqu'à ce que le fichier soit de retour.</translation>
    </message>
    <message id="300580">
        <source>the text needs at least %1 of memory to be laid out and drawn; at most %2 of the memory this program may use can be used for it.</source>
        <translation>le texte a besoin d'au moins %1 de mémoire pour être mis en page et dessiné ; au plus %2 de la mémoire que ce programme peut utiliser peuvent y servir.</translation>
    </message>
    <message id="300620">
        <source>the picture cannot be decoded on this computer: %1</source>
        <translation>l'image ne peut pas être décodée sur cet ordinateur : %1</translation>
    </message>
    <message id="300621">
        <source>it is not a picture in a format this program reads (BMP, GIF, JPEG, PNG, TIFF or icon).</source>
        <translation>ce n'est pas une image dans un format que ce programme lit (BMP, GIF, JPEG, PNG, TIFF ou icône).</translation>
    </message>
    <message id="300622">
        <source>its data is damaged or cut short.</source>
        <translation>ses données sont endommagées ou tronquées.</translation>
    </message>
    <message id="300623">
        <source>it has more pixels than this computer can decode.</source>
        <translation>elle a plus de pixels que cet ordinateur ne peut en décoder.</translation>
    </message>
    <message id="300624">
        <source>The file &quot;%1&quot; was opened, but these pictures cannot be decoded on this computer. They are not drawn, and the job keeps them as they are: saving it writes them back unchanged.</source>
        <translation>Le fichier « %1 » a été ouvert, mais ces images ne peuvent pas être décodées sur cet ordinateur. Elles ne sont pas dessinées et le travail les garde telles quelles : l'enregistrer les réécrit sans changement.</translation>
    </message>
    <message id="300625">
        <source>Nothing was exported: these pictures cannot be decoded on this computer, so the labels cannot be drawn with them.</source>
        <translation>Rien n'a été exporté : ces images ne peuvent pas être décodées sur cet ordinateur, les étiquettes ne peuvent donc pas être dessinées avec elles.</translation>
    </message>
    <message id="300626">
        <source>the picture &quot;%1&quot; cannot be decoded: %2</source>
        <translation>l'image « %1 » ne peut pas être décodée : %2</translation>
    </message>
    <message id="300627">
        <source>it is a JPEG of far more scans than any real picture has, and would take minutes to decode.</source>
        <translation>c'est un JPEG de bien plus de passes qu'une vraie image n'en a, et son décodage prendrait des minutes.</translation>
    </message>
    <message id="300628">
        <source>The picture needs at least %1 of memory to be decoded and drawn beside the job's other pictures; at most %2 of the memory this program may use can be used for them.</source>
        <translation>L'image demande au moins %1 de mémoire pour être décodée et dessinée à côté des autres images du document ; au plus %2 de la mémoire que ce programme peut utiliser peuvent y être consacrés.</translation>
    </message>
    <message id="300629">
        <source>Nothing was printed: these pictures cannot be decoded on this computer, so the labels cannot be drawn with them.</source>
        <translation>Rien n'a été imprimé : ces images ne peuvent pas être décodées sur cet ordinateur, les étiquettes ne peuvent donc pas être dessinées avec elles.</translation>
    </message>
    <message id="300640">
        <source>Opening the file &quot;%1&quot;...</source>
        <translation>Ouverture du fichier « %1 »...</translation>
    </message>
    <message id="300641">
        <source>Opening the file was cancelled.</source>
        <translation>L'ouverture du fichier a été annulée.</translation>
    </message>
    <message id="300642">
        <source>The job is too large to be saved: a label file holds at most 4 GiB.</source>
        <translation>Le document est trop grand pour être enregistré : un fichier d'étiquettes contient au plus 4 Gio.</translation>
    </message>
</context>
</TS>
