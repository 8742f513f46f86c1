<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ContractFigures</name>
    <message>
        <source>about %1 GB</source>
        <translation>environ %1 Go</translation>
    </message>
    <message>
        <source>%1 to %2 minutes</source>
        <translation>%1 à %2 minutes</translation>
    </message>
    <message>
        <source>about %1 MB</source>
        <translation>environ %1 Mo</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 et %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation>Installateur Kestrune Native</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation>Constructeur de jeu</translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation>Construire une version native du jeu Kestrune à partir de votre propre copie</translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation>Kestrune;installateur;installation;GOG;construire;compiler;jeu;installer;build;</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation>Construire une version native de Kestrune à partir de votre propre copie du jeu</translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation>Un assistant d&apos;installation qui construit une version native du jeu Kestrune à partir de votre propre copie&#xa0;: le fichier d&apos;installation GOG ou un dossier de jeu décompressé. L&apos;assistant ne contient aucun code du jeu&#x202f;; un script de construction fourni avec lui fait le travail, et l&apos;assistant vous y mène et le surveille.</translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation>Choisissez la source du jeu&#xa0;: un fichier, un dossier, un dépôt sur la fenêtre ou le jeu déjà présent sur cet ordinateur</translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation>Une vérification que l&apos;ordinateur est prêt&#xa0;: des outils de compilation et au moins 4 Go libres</translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation>L&apos;étape, la barre de progression, le temps écoulé et la dernière sortie pendant la construction&#x202f;; annulation possible à tout moment</translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script&apos;s report and its log</source>
        <translation>Le jeu construit apparaît dans votre menu d&apos;applications&#x202f;; après un échec, le rapport du script et son journal</translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation>Le jeu Kestrune, construit pour cet ordinateur par l&apos;installateur Kestrune Native</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Supprimer Kestrune Native</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 est un dossier</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 est un lien symbolique</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>%1 appartient à %2</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2)</source>
        <translation>%1 ne peut pas être verrouillé (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 ne peut pas être ouvert (%2)</translation>
    </message>
    <message>
        <source>The installer is incomplete: its Resources folder is missing (%1).</source>
        <translation>Le programme d&apos;installation est incomplet&#xa0;: son dossier «&#xa0;Resources&#xa0;» est manquant (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is missing (%1).</source>
        <translation>Le programme d&apos;installation est incomplet&#xa0;: son script de construction est manquant (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is not a readable file (%1).</source>
        <translation>Le programme d&apos;installation est incomplet&#xa0;: son script de construction n&apos;est pas un fichier lisible (%1).</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is already building for this user, and only one build can run at a time. Follow that build in its own window, or click Cancel to quit this one.</source>
        <translation>Un autre installateur Kestrune Native construit déjà pour cet utilisateur, et une seule construction peut avoir lieu à la fois. Suivez cette construction dans sa propre fenêtre, ou cliquez sur «&#xa0;Annuler&#xa0;» pour quitter celui-ci.</translation>
    </message>
    <message>
        <source>The build could not be started: %1 could not be run.</source>
        <translation>La construction n&apos;a pas pu démarrer&#xa0;: %1 n&apos;a pas pu être exécuté.</translation>
    </message>
    <message>
        <source>The build script could not be run by %1 (%2).</source>
        <translation>Le script de construction n&apos;a pas pu être exécuté par %1 (%2).</translation>
    </message>
    <message>
        <source>The build stopped unexpectedly.</source>
        <translation>La construction s&apos;est arrêtée de façon inattendue.</translation>
    </message>
    <message>
        <source>The build cannot start: the lock that keeps two builds from running at once cannot be taken, because %1. Remove it or put it right, then try again.</source>
        <translation>La construction ne peut pas démarrer&#xa0;: le verrou qui empêche deux constructions simultanées ne peut pas être pris, car %1. Supprimez-le ou corrigez-le, puis réessayez.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: the build left no AppRun program in %1.</source>
        <translation>Non ajouté au menu d&apos;applications&#xa0;: la construction n&apos;a laissé aucun programme AppRun dans %1.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: %1 could not be written (%2).</source>
        <translation>Non ajouté au menu d&apos;applications&#xa0;: %1 n&apos;a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>Showed the log in a file manager</source>
        <translation>Journal affiché dans un gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>Journal copié</translation>
    </message>
    <message>
        <source>Copied the last %1 of the log</source>
        <translation>Les derniers %1 du journal ont été copiés</translation>
    </message>
    <message>
        <source>The log is empty: copied the latest output instead</source>
        <translation>Le journal est vide&#xa0;: la dernière sortie a été copiée à la place</translation>
    </message>
    <message>
        <source>The log could not be read: copied the latest output instead</source>
        <translation>Le journal n&apos;a pas pu être lu&#xa0;: la dernière sortie a été copiée à la place</translation>
    </message>
    <message>
        <source>The build&apos;s supervisor (kestrune-build-keeper) ended unexpectedly, before the build finished.</source>
        <translation>Le superviseur de la construction (kestrune-build-keeper) s&apos;est arrêté de façon inattendue, avant la fin de la construction.</translation>
    </message>
    <message>
        <source>The build could not be started: could not start a process: %1.</source>
        <translation>La construction n&apos;a pas pu démarrer&#xa0;: impossible de lancer un processus&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy of the game.</source>
        <translation>Cet assistant crée sur votre Mac une version native Apple Silicon de Kestrune, à partir de votre propre copie du jeu.</translation>
    </message>
    <message>
        <source>This wizard builds a native Linux version of Kestrune on this computer, from your own copy of the game.</source>
        <translation>Cet assistant crée sur cet ordinateur une version native Linux de Kestrune, à partir de votre propre copie du jeu.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this Mac.</source>
        <translation>Kestrune Native est déjà installé sur ce Mac.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this computer.</source>
        <translation>Kestrune Native est déjà installé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on your Mac and stays there.</source>
        <translation>Ce programme d&apos;installation ne contient aucun code du jeu, aucune ressource du jeu ni rien qui en soit dérivé. Vous devez posséder une copie de Kestrune achetée légalement (version GOG 1.3). Tout ce que l&apos;assistant en tire est construit sur votre Mac et y reste.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on this computer and stays there.</source>
        <translation>Ce programme d&apos;installation ne contient aucun code du jeu, aucune ressource du jeu ni rien qui en soit dérivé. Vous devez posséder une copie de Kestrune achetée légalement (version GOG 1.3). Tout ce que l&apos;assistant en tire est construit sur cet ordinateur et y reste.</translation>
    </message>
    <message>
        <source>Use the game already on this Mac</source>
        <translation>Utiliser le jeu déjà présent sur ce Mac</translation>
    </message>
    <message>
        <source>Use the game already on this computer</source>
        <translation>Utiliser le jeu déjà présent sur cet ordinateur</translation>
    </message>
    <message>
        <source>Choose what Setup should install on your Mac.</source>
        <translation>Choisissez ce que le programme d&apos;installation doit installer sur votre Mac.</translation>
    </message>
    <message>
        <source>Choose what Setup should install on this computer.</source>
        <translation>Choisissez ce que le programme d&apos;installation doit installer sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Checking this Mac</source>
        <translation>Vérification de ce Mac</translation>
    </message>
    <message>
        <source>Checking this computer</source>
        <translation>Vérification de cet ordinateur</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are installed.</source>
        <translation>Les outils en ligne de commande d&apos;Apple sont installés.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are installed.</source>
        <translation>Les outils de compilation (clang) sont installés.</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are missing. They are free and need no Apple ID.</source>
        <translation>Les outils en ligne de commande d&apos;Apple sont absents. Ils sont gratuits et ne nécessitent pas d&apos;identifiant Apple.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are missing. They are free and come with your system&apos;s packages.</source>
        <translation>Les outils de compilation (clang) sont absents. Ils sont gratuits et font partie des paquets de votre système.</translation>
    </message>
    <message>
        <source>Click Install…, follow Apple&apos;s window (about 10 minutes), then come back here. This page notices by itself.</source>
        <translation>Cliquez sur «&#xa0;Installer…&#xa0;», suivez la fenêtre d&apos;Apple (environ 10 minutes), puis revenez ici. Cette page s&apos;en rend compte d&apos;elle-même.</translation>
    </message>
    <message>
        <source>Click Install…, give your password to the system&apos;s prompt for the package install (a few minutes), then come back here. This page notices by itself.</source>
        <translation>Cliquez sur «&#xa0;Installer…&#xa0;», saisissez votre mot de passe dans la demande du système pour l&apos;installation des paquets (quelques minutes), puis revenez ici. Cette page s&apos;en rend compte d&apos;elle-même.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on your Mac.</source>
        <translation>Veuillez patienter pendant la construction de Kestrune Native sur votre Mac.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on this computer.</source>
        <translation>Veuillez patienter pendant la construction de Kestrune Native sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done.</source>
        <translation>Temps écoulé&#xa0;: %1 min %2 s. Laissez cette fenêtre ouverte&#x202f;; le Mac reste éveillé jusqu&apos;à la fin de la construction.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is done.</source>
        <translation>Temps écoulé&#xa0;: %1 min %2 s. Laissez cette fenêtre ouverte&#x202f;; l&apos;ordinateur reste éveillé jusqu&apos;à la fin de la construction.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (brew install ffmpeg); the game works without it.</source>
        <translation>Les vidéos nécessitent ffmpeg (brew install ffmpeg)&#x202f;; le jeu fonctionne sans.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (install it with your system&apos;s package manager); the game works without it.</source>
        <translation>Les vidéos nécessitent ffmpeg (installez-le avec le gestionnaire de paquets de votre système)&#x202f;; le jeu fonctionne sans.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder</source>
        <translation>Choisissez votre programme d&apos;installation GOG de Kestrune (setup_kestrune_….exe) ou un dossier de jeu décompressé</translation>
    </message>
    <message>
        <source>Build tools: %1 (%2, downloaded for you)</source>
        <translation>Outils de construction&#xa0;: %1 (%2, téléchargés pour vous)</translation>
    </message>
    <message>
        <source>For educational and research purposes only.</source>
        <translation>À des fins éducatives et de recherche uniquement.</translation>
    </message>
    <message>
        <source>Do not share the finished game app: it contains a translation of the game&apos;s code, which belongs to its owner. Friends should run this setup themselves with their own copy.</source>
        <translation>Ne partagez pas l&apos;application du jeu terminée&#xa0;: elle contient une traduction du code du jeu, qui appartient à son propriétaire. Vos amis doivent exécuter eux-mêmes ce programme d&apos;installation avec leur propre copie.</translation>
    </message>
    <message>
        <source>This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses innoextract (zlib).</source>
        <translation>Ce projet n&apos;est affilié ni à Vantrelle, ni à The Quorvane Company, ni à Corvessa Computing, ni à Monolith Productions, ni à LithTech, ni à GOG. Le programme d&apos;installation lui-même est sous licence MIT&#x202f;; il télécharge Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) et Unicorn (GPLv2) et utilise innoextract (zlib).</translation>
    </message>
</context>
<context>
    <name>ReadinessPanel</name>
    <message>
        <source>Free disk space: %1 GB (%2 are needed).</source>
        <translation>Espace disque libre&#xa0;: %1 Go (%2 nécessaires).</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: enough</source>
        <translation>Espace disque libre&#xa0;: %1 Go, %2 nécessaires&#xa0;: suffisant</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: not enough</source>
        <translation>Espace disque libre&#xa0;: %1 Go, %2 nécessaires&#xa0;: insuffisant</translation>
    </message>
    <message>
        <source>Install…</source>
        <translation>Installer…</translation>
    </message>
    <message>
        <source>The installer is incomplete: %1 is missing.</source>
        <translation>Le programme d&apos;installation est incomplet&#xa0;: %1 est manquant.</translation>
    </message>
</context>
<context>
    <name>ShortenedText</name>
    <message>
        <source>… (shortened, %1 in all)</source>
        <translation>… (raccourci, %1 au total)</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines</source>
        <translation>
            <numerusform>… et %n ligne de plus</numerusform>
            <numerusform>… et %n lignes de plus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop Now</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
</context>
<context>
    <name>kestrune::ComponentsPage</name>
    <message>
        <source>Intro movies: download ffmpeg (%1)</source>
        <translation>Vidéos d&apos;introduction&#xa0;: télécharger ffmpeg (%1)</translation>
    </message>
    <message>
        <source>Without it the game still works, but skips its logo and intro movies.</source>
        <translation>Sans lui, le jeu fonctionne quand même, mais saute son logo et ses vidéos d&apos;introduction.</translation>
    </message>
    <message>
        <source>Select Components</source>
        <translation>Sélection des composants</translation>
    </message>
    <message>
        <source>Install is unavailable: %1</source>
        <translation>Installation impossible&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::DesktopReport</name>
    <message>
        <source>%1 % – %2</source>
        <translation>%1 % – %2</translation>
    </message>
    <message>
        <source>Kestrune Native is ready to play</source>
        <translation>Kestrune Native est prêt à jouer</translation>
    </message>
    <message>
        <source>The build has finished. Kestrune Native is in the Applications folder in your home folder.</source>
        <translation>La construction est terminée. Kestrune Native se trouve dans le dossier «&#xa0;Applications&#xa0;» de votre dossier personnel.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Kestrune Native could not be built</source>
        <translation>Kestrune Native n&apos;a pas pu être construit</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>kestrune::FailedPage</name>
    <message>
        <source>Copy log</source>
        <translation>Copier le journal</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <source>If you ask for help, send the log. It holds tool output and file names only.</source>
        <translation>Si vous demandez de l&apos;aide, envoyez le journal. Il ne contient que la sortie des outils et des noms de fichiers.</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Échec de l&apos;installation</translation>
    </message>
    <message>
        <source>The build stopped before it was finished.</source>
        <translation>La construction s&apos;est arrêtée avant d&apos;être terminée.</translation>
    </message>
</context>
<context>
    <name>kestrune::FileOrFolderDialog</name>
    <message>
        <source>Choose This Folder</source>
        <translation>Choisir ce dossier</translation>
    </message>
</context>
<context>
    <name>kestrune::FinishedPage</name>
    <message>
        <source>The intro movies are enabled (ffmpeg was downloaded).</source>
        <translation>Les vidéos d&apos;introduction sont activées (ffmpeg a été téléchargé).</translation>
    </message>
    <message>
        <source>Launch Kestrune Native</source>
        <translation>Lancer Kestrune Native</translation>
    </message>
    <message>
        <source>Completing the Kestrune Native Setup Wizard</source>
        <translation>Fin de l&apos;assistant d&apos;installation de Kestrune Native</translation>
    </message>
    <message>
        <source>Kestrune Native is now in the Applications folder in your home folder (~/Applications).</source>
        <translation>Kestrune Native se trouve maintenant dans le dossier «&#xa0;Applications&#xa0;» de votre dossier personnel (~/Applications).</translation>
    </message>
    <message>
        <source>Click Finish to close the wizard.</source>
        <translation>Cliquez sur «&#xa0;Terminer&#xa0;» pour fermer l&apos;assistant.</translation>
    </message>
</context>
<context>
    <name>kestrune::InstallingPage</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Étape %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installation en cours</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>Stopping the build…</source>
        <translation>Arrêt de la construction…</translation>
    </message>
</context>
<context>
    <name>kestrune::LicensePage</name>
    <message>
        <source>I accept the terms of this notice</source>
        <translation>J&apos;accepte les termes de cet avis</translation>
    </message>
    <message>
        <source>I do not accept the terms of this notice</source>
        <translation>Je n&apos;accepte pas les termes de cet avis</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>Please read the following notice before continuing.</source>
        <translation>Veuillez lire l&apos;avis suivant avant de continuer.</translation>
    </message>
</context>
<context>
    <name>kestrune::RemovePage</name>
    <message>
        <source>The build&apos;s working files: the game copy, the downloaded tools, the logs</source>
        <translation>Les fichiers de travail de la construction&#xa0;: la copie du jeu, les outils téléchargés, les journaux</translation>
    </message>
    <message>
        <source>It goes to the trash, where you can still get it back. Your own copy of the game is not touched.</source>
        <translation>Tout va dans la corbeille, d&apos;où vous pouvez encore le récupérer. Votre propre copie du jeu n&apos;est pas touchée.</translation>
    </message>
    <message>
        <source>Choose what to take off this computer.</source>
        <translation>Choisissez ce qui doit être retiré de cet ordinateur.</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Supprimer Kestrune Native</translation>
    </message>
    <message>
        <source>Nothing can be removed from here.</source>
        <translation>Rien ne peut être supprimé d&apos;ici.</translation>
    </message>
    <message>
        <source>Measuring what there is to remove…</source>
        <translation>Mesure de ce qu&apos;il y a à supprimer…</translation>
    </message>
    <message>
        <source>Nothing that the installer made is left on this computer.</source>
        <translation>Plus rien de ce que l&apos;installateur a créé ne reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Click Remove to move what is listed to the trash.</source>
        <translation>Cliquez sur «&#xa0;Supprimer&#xa0;» pour mettre à la corbeille ce qui est listé.</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is building for this user, and nothing is removed while a build runs. Click Remove again once that build has ended.</source>
        <translation>Un autre installateur Kestrune Native construit pour cet utilisateur, et rien n&apos;est supprimé pendant une construction. Cliquez de nouveau sur «&#xa0;Supprimer&#xa0;» une fois cette construction terminée.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Suppression…</translation>
    </message>
    <message>
        <source>These cannot be moved to a trash, because their disk has none. Click Delete to delete them for good (they cannot be got back), or Keep to leave them:
%1</source>
        <translation>Ces éléments ne peuvent pas être mis à la corbeille, car leur disque n&apos;en a pas. Cliquez sur «&#xa0;Effacer&#xa0;» pour les effacer définitivement (ils ne pourront pas être récupérés), ou sur «&#xa0;Conserver&#xa0;» pour les garder&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1. The space comes back when you empty the trash.</source>
        <translation>Mis à la corbeille&#xa0;: %1. L&apos;espace est libéré quand vous videz la corbeille.</translation>
    </message>
    <message>
        <source>Deleted for good: %1, free again now.</source>
        <translation>Effacé définitivement&#xa0;: %1, libre dès maintenant.</translation>
    </message>
    <message>
        <source>Kept, as you chose:
%1</source>
        <translation>Conservé, comme vous l&apos;avez choisi&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Could not be removed, and still there:
%1</source>
        <translation>N&apos;a pas pu être supprimé et est toujours là&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>The built game, Kestrune Native: %1</source>
        <translation>Le jeu construit, Kestrune Native&#xa0;: %1</translation>
    </message>
    <message>
        <source>Its applications menu entry and icon: %1</source>
        <translation>Son entrée du menu d&apos;applications et son icône&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1. A later build downloads the tools again.</source>
        <translation>%1. Une construction ultérieure téléchargera de nouveau les outils.</translation>
    </message>
    <message>
        <source>Remove is unavailable: nothing is chosen to remove.</source>
        <translation>«&#xa0;Supprimer&#xa0;» est indisponible&#xa0;: rien n&apos;est choisi pour la suppression.</translation>
    </message>
</context>
<context>
    <name>kestrune::SelectPage</name>
    <message>
        <source>Use this installer or folder:</source>
        <translation>Utiliser ce programme d&apos;installation ou ce dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Choose your GOG installer (setup_kestrune_ashen_vow_1.3_….exe), or an unpacked game folder. You can also drag it onto this window.</source>
        <translation>Choisissez votre programme d&apos;installation GOG (setup_kestrune_ashen_vow_1.3_….exe) ou un dossier de jeu décompressé. Vous pouvez aussi le faire glisser sur cette fenêtre.</translation>
    </message>
    <message>
        <source>The installer is only read; your original is not changed.</source>
        <translation>Le programme d&apos;installation est seulement lu&#x202f;; votre original n&apos;est pas modifié.</translation>
    </message>
    <message>
        <source>Select Game Source</source>
        <translation>Sélection de la source du jeu</translation>
    </message>
    <message>
        <source>Where is your copy of Kestrune?</source>
        <translation>Où se trouve votre copie de Kestrune&#x202f;?</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Aucun fichier choisi</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Sélection&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Welcome to the Kestrune Native Setup Wizard</source>
        <translation>Bienvenue dans l&apos;assistant d&apos;installation de Kestrune Native</translation>
    </message>
    <message>
        <source>It needs %1 of free space and an internet connection, and takes %2.</source>
        <translation>Il faut %1 d&apos;espace libre et une connexion Internet, et cela prend %2.</translation>
    </message>
    <message>
        <source>Click Next to continue.</source>
        <translation>Cliquez sur «&#xa0;Suivant&#xa0;» pour continuer.</translation>
    </message>
    <message>
        <source>Play Kestrune Native</source>
        <translation>Jouer à Kestrune Native</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>Next builds the game again and replaces the one installed.</source>
        <translation>«&#xa0;Suivant&#xa0;» reconstruit le jeu et remplace celui qui est installé.</translation>
    </message>
</context>
<context>
    <name>kestrune::WizardFrame</name>
    <message>
        <source>Kestrune Native Setup</source>
        <translation>Installation de Kestrune Native</translation>
    </message>
</context>
<context>
    <name>kestrune::XPProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>kestrune::XPTitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
