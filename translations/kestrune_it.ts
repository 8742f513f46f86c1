<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ContractFigures</name>
    <message>
        <source>about %1 GB</source>
        <translation>circa %1 GB</translation>
    </message>
    <message>
        <source>%1 to %2 minutes</source>
        <translation>da %1 a %2 minuti</translation>
    </message>
    <message>
        <source>about %1 MB</source>
        <translation>circa %1 MB</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 e %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation>Installatore di Kestrune Native</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation>Compilatore di giochi</translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation>Crea una versione nativa del gioco Kestrune dalla propria copia</translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation>Kestrune;installatore;installazione;GOG;compilare;gioco;installer;build;</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation>Crea una versione nativa di Kestrune dalla propria copia del gioco</translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation>Una procedura guidata di installazione che crea una versione nativa del gioco Kestrune dalla propria copia: il file di installazione GOG o una cartella del gioco estratta. La procedura guidata non contiene codice del gioco; il lavoro lo svolge uno script di compilazione fornito insieme, e la procedura guidata accompagna l&apos;utente fino a esso e lo sorveglia.</translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation>Scegliere l&apos;origine del gioco: un file, una cartella, un trascinamento sulla finestra o il gioco già presente su questo computer</translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation>Una verifica che il computer sia pronto: strumenti di compilazione e almeno 4 GB liberi</translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation>Passo, barra di avanzamento, tempo trascorso e l&apos;ultimo output durante la compilazione; annullabile in qualsiasi momento</translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script&apos;s report and its log</source>
        <translation>Il gioco compilato compare nel menu delle applicazioni; in caso di errore, il rapporto dello script e il suo registro</translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation>Il gioco Kestrune, compilato per questo computer dall&apos;Installatore di Kestrune Native</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Rimuovi Kestrune Native</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 è una cartella</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 è un collegamento simbolico</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file regolare</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>%1 appartiene a %2</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2)</source>
        <translation>%1 non può essere bloccato (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 non può essere aperto (%2)</translation>
    </message>
    <message>
        <source>The installer is incomplete: its Resources folder is missing (%1).</source>
        <translation>Il programma di installazione è incompleto: manca la sua cartella «Resources» (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is missing (%1).</source>
        <translation>Il programma di installazione è incompleto: manca il suo script di compilazione (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is not a readable file (%1).</source>
        <translation>Il programma di installazione è incompleto: il suo script di compilazione non è un file leggibile (%1).</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is already building for this user, and only one build can run at a time. Follow that build in its own window, or click Cancel to quit this one.</source>
        <translation>Un altro Installatore di Kestrune Native sta già compilando per questo utente, e può essere eseguita una sola compilazione alla volta. Seguire quella compilazione nella sua finestra, oppure fare clic su «Annulla» per uscire da questo.</translation>
    </message>
    <message>
        <source>The build could not be started: %1 could not be run.</source>
        <translation>Impossibile avviare la compilazione: non è stato possibile eseguire %1.</translation>
    </message>
    <message>
        <source>The build script could not be run by %1 (%2).</source>
        <translation>Lo script di compilazione non può essere eseguito da %1 (%2).</translation>
    </message>
    <message>
        <source>The build stopped unexpectedly.</source>
        <translation>La compilazione si è interrotta inaspettatamente.</translation>
    </message>
    <message>
        <source>The build cannot start: the lock that keeps two builds from running at once cannot be taken, because %1. Remove it or put it right, then try again.</source>
        <translation>La compilazione non può iniziare: il blocco che impedisce l&apos;esecuzione contemporanea di due compilazioni non può essere acquisito, perché %1. Rimuoverlo o correggerlo, quindi riprovare.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: the build left no AppRun program in %1.</source>
        <translation>Non aggiunto al menu delle applicazioni: la compilazione non ha lasciato alcun programma AppRun in %1.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: %1 could not be written (%2).</source>
        <translation>Non aggiunto al menu delle applicazioni: impossibile scrivere %1 (%2).</translation>
    </message>
    <message>
        <source>Showed the log in a file manager</source>
        <translation>Registro mostrato in un gestore di file</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>Registro copiato</translation>
    </message>
    <message>
        <source>Copied the last %1 of the log</source>
        <translation>Copiati gli ultimi %1 del registro</translation>
    </message>
    <message>
        <source>The log is empty: copied the latest output instead</source>
        <translation>Il registro è vuoto: è stato copiato invece l&apos;output più recente</translation>
    </message>
    <message>
        <source>The log could not be read: copied the latest output instead</source>
        <translation>Impossibile leggere il registro: è stato copiato invece l&apos;output più recente</translation>
    </message>
    <message>
        <source>The build&apos;s supervisor (kestrune-build-keeper) ended unexpectedly, before the build finished.</source>
        <translation>Il supervisore della compilazione (kestrune-build-keeper) è terminato inaspettatamente, prima della fine della compilazione.</translation>
    </message>
    <message>
        <source>The build could not be started: could not start a process: %1.</source>
        <translation>Impossibile avviare la compilazione: impossibile avviare un processo: %1.</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy of the game.</source>
        <translation>Questa procedura guidata crea sul Mac una versione nativa per Apple Silicon di Kestrune, a partire dalla propria copia del gioco.</translation>
    </message>
    <message>
        <source>This wizard builds a native Linux version of Kestrune on this computer, from your own copy of the game.</source>
        <translation>Questa procedura guidata crea su questo computer una versione nativa per Linux di Kestrune, a partire dalla propria copia del gioco.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this Mac.</source>
        <translation>Kestrune Native è già installato su questo Mac.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this computer.</source>
        <translation>Kestrune Native è già installato su questo computer.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on your Mac and stays there.</source>
        <translation>Questo programma di installazione non contiene codice del gioco, risorse del gioco né nulla di derivato da un gioco. È necessario possedere una copia di Kestrune acquistata legalmente (versione GOG 1.3). Tutto ciò che la procedura guidata ne ricava viene compilato sul Mac e vi rimane.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on this computer and stays there.</source>
        <translation>Questo programma di installazione non contiene codice del gioco, risorse del gioco né nulla di derivato da un gioco. È necessario possedere una copia di Kestrune acquistata legalmente (versione GOG 1.3). Tutto ciò che la procedura guidata ne ricava viene compilato su questo computer e vi rimane.</translation>
    </message>
    <message>
        <source>Use the game already on this Mac</source>
        <translation>Usa il gioco già presente su questo Mac</translation>
    </message>
    <message>
        <source>Use the game already on this computer</source>
        <translation>Usa il gioco già presente su questo computer</translation>
    </message>
    <message>
        <source>Choose what Setup should install on your Mac.</source>
        <translation>Scegliere cosa installare sul Mac.</translation>
    </message>
    <message>
        <source>Choose what Setup should install on this computer.</source>
        <translation>Scegliere cosa installare su questo computer.</translation>
    </message>
    <message>
        <source>Checking this Mac</source>
        <translation>Verifica di questo Mac</translation>
    </message>
    <message>
        <source>Checking this computer</source>
        <translation>Verifica di questo computer</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are installed.</source>
        <translation>Gli Apple Command Line Tools sono installati.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are installed.</source>
        <translation>Gli strumenti di compilazione (clang) sono installati.</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are missing. They are free and need no Apple ID.</source>
        <translation>Gli Apple Command Line Tools non sono presenti. Sono gratuiti e non richiedono un ID Apple.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are missing. They are free and come with your system&apos;s packages.</source>
        <translation>Gli strumenti di compilazione (clang) non sono presenti. Sono gratuiti e sono inclusi nei pacchetti del sistema.</translation>
    </message>
    <message>
        <source>Click Install…, follow Apple&apos;s window (about 10 minutes), then come back here. This page notices by itself.</source>
        <translation>Fare clic su «Installa…», seguire la finestra di Apple (circa 10 minuti), quindi tornare qui. Questa pagina se ne accorge da sola.</translation>
    </message>
    <message>
        <source>Click Install…, give your password to the system&apos;s prompt for the package install (a few minutes), then come back here. This page notices by itself.</source>
        <translation>Fare clic su «Installa…», inserire la propria password nella richiesta del sistema per l&apos;installazione dei pacchetti (alcuni minuti), quindi tornare qui. Questa pagina se ne accorge da sola.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on your Mac.</source>
        <translation>Attendere mentre Kestrune Native viene compilato sul Mac.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on this computer.</source>
        <translation>Attendere mentre Kestrune Native viene compilato su questo computer.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done.</source>
        <translation>Tempo trascorso: %1 min %2 s. Tenere aperta questa finestra; il Mac non andrà in sospensione fino al termine della compilazione.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is done.</source>
        <translation>Tempo trascorso: %1 min %2 s. Tenere aperta questa finestra; il computer non andrà in sospensione fino al termine della compilazione.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (brew install ffmpeg); the game works without it.</source>
        <translation>I filmati richiedono ffmpeg (brew install ffmpeg); il gioco funziona anche senza.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (install it with your system&apos;s package manager); the game works without it.</source>
        <translation>I filmati richiedono ffmpeg (installarlo con il gestore di pacchetti del sistema); il gioco funziona anche senza.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder</source>
        <translation>Scegliere il programma di installazione GOG di Kestrune (setup_kestrune_….exe) o una cartella del gioco estratta</translation>
    </message>
    <message>
        <source>Build tools: %1 (%2, downloaded for you)</source>
        <translation>Strumenti di compilazione: %1 (%2, scaricati automaticamente)</translation>
    </message>
    <message>
        <source>For educational and research purposes only.</source>
        <translation>Solo per scopi didattici e di ricerca.</translation>
    </message>
    <message>
        <source>Do not share the finished game app: it contains a translation of the game&apos;s code, which belongs to its owner. Friends should run this setup themselves with their own copy.</source>
        <translation>Non condividere l&apos;applicazione del gioco completata: contiene una traduzione del codice del gioco, che appartiene al suo proprietario. Gli amici devono eseguire personalmente questa installazione con la propria copia.</translation>
    </message>
    <message>
        <source>This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses innoextract (zlib).</source>
        <translation>Questo progetto non è affiliato a Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech o GOG. Il programma di installazione è distribuito con licenza MIT; scarica Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) e Unicorn (GPLv2) e utilizza innoextract (zlib).</translation>
    </message>
</context>
<context>
    <name>ReadinessPanel</name>
    <message>
        <source>Free disk space: %1 GB (%2 are needed).</source>
        <translation>Spazio libero su disco: %1 GB (ne servono %2).</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: enough</source>
        <translation>Spazio libero su disco: %1 GB, ne servono %2: sufficiente</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: not enough</source>
        <translation>Spazio libero su disco: %1 GB, ne servono %2: insufficiente</translation>
    </message>
    <message>
        <source>Install…</source>
        <translation>Installa…</translation>
    </message>
    <message>
        <source>The installer is incomplete: %1 is missing.</source>
        <translation>Il programma di installazione è incompleto: manca %1.</translation>
    </message>
</context>
<context>
    <name>ShortenedText</name>
    <message>
        <source>… (shortened, %1 in all)</source>
        <translation>… (abbreviato, %1 in tutto)</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines</source>
        <translation>
            <numerusform>… e %n altra riga</numerusform>
            <numerusform>… e altre %n righe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Indietro</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Avanti &gt;</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stop Now</source>
        <translation>Ferma subito</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
</context>
<context>
    <name>kestrune::ComponentsPage</name>
    <message>
        <source>Intro movies: download ffmpeg (%1)</source>
        <translation>Filmati introduttivi: scarica ffmpeg (%1)</translation>
    </message>
    <message>
        <source>Without it the game still works, but skips its logo and intro movies.</source>
        <translation>Senza, il gioco funziona comunque, ma salta il logo e i filmati introduttivi.</translation>
    </message>
    <message>
        <source>Select Components</source>
        <translation>Selezione componenti</translation>
    </message>
    <message>
        <source>Install is unavailable: %1</source>
        <translation>Impossibile installare: %1</translation>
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
        <translation>Kestrune Native è pronto per giocare</translation>
    </message>
    <message>
        <source>The build has finished. Kestrune Native is in the Applications folder in your home folder.</source>
        <translation>La compilazione è terminata. Kestrune Native si trova nella cartella «Applications» della cartella home.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Kestrune Native could not be built</source>
        <translation>Impossibile compilare Kestrune Native</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
</context>
<context>
    <name>kestrune::FailedPage</name>
    <message>
        <source>Copy log</source>
        <translation>Copia registro</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Mostra registro</translation>
    </message>
    <message>
        <source>If you ask for help, send the log. It holds tool output and file names only.</source>
        <translation>Per chiedere aiuto, inviare il registro. Contiene solo l&apos;output degli strumenti e nomi di file.</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Installazione non riuscita</translation>
    </message>
    <message>
        <source>The build stopped before it was finished.</source>
        <translation>La compilazione si è interrotta prima del termine.</translation>
    </message>
</context>
<context>
    <name>kestrune::FileOrFolderDialog</name>
    <message>
        <source>Choose This Folder</source>
        <translation>Scegli questa cartella</translation>
    </message>
</context>
<context>
    <name>kestrune::FinishedPage</name>
    <message>
        <source>The intro movies are enabled (ffmpeg was downloaded).</source>
        <translation>I filmati introduttivi sono attivati (ffmpeg è stato scaricato).</translation>
    </message>
    <message>
        <source>Launch Kestrune Native</source>
        <translation>Avvia Kestrune Native</translation>
    </message>
    <message>
        <source>Completing the Kestrune Native Setup Wizard</source>
        <translation>Completamento dell&apos;installazione guidata di Kestrune Native</translation>
    </message>
    <message>
        <source>Kestrune Native is now in the Applications folder in your home folder (~/Applications).</source>
        <translation>Kestrune Native si trova ora nella cartella «Applications» della cartella home (~/Applications).</translation>
    </message>
    <message>
        <source>Click Finish to close the wizard.</source>
        <translation>Fare clic su «Fine» per chiudere la procedura guidata.</translation>
    </message>
</context>
<context>
    <name>kestrune::InstallingPage</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Passo %1 di %2: %3</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installazione in corso</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostra dettagli</translation>
    </message>
    <message>
        <source>Stopping the build…</source>
        <translation>Interruzione della compilazione…</translation>
    </message>
</context>
<context>
    <name>kestrune::LicensePage</name>
    <message>
        <source>I accept the terms of this notice</source>
        <translation>Accetto i termini di questo avviso</translation>
    </message>
    <message>
        <source>I do not accept the terms of this notice</source>
        <translation>Non accetto i termini di questo avviso</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>Please read the following notice before continuing.</source>
        <translation>Leggere il seguente avviso prima di continuare.</translation>
    </message>
</context>
<context>
    <name>kestrune::RemovePage</name>
    <message>
        <source>The build&apos;s working files: the game copy, the downloaded tools, the logs</source>
        <translation>I file di lavoro della compilazione: la copia del gioco, gli strumenti scaricati, i registri</translation>
    </message>
    <message>
        <source>It goes to the trash, where you can still get it back. Your own copy of the game is not touched.</source>
        <translation>Finisce nel cestino, da dove è ancora possibile recuperarlo. La propria copia del gioco non viene toccata.</translation>
    </message>
    <message>
        <source>Choose what to take off this computer.</source>
        <translation>Scegliere cosa togliere da questo computer.</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Rimuovi Kestrune Native</translation>
    </message>
    <message>
        <source>Nothing can be removed from here.</source>
        <translation>Da qui non è possibile rimuovere nulla.</translation>
    </message>
    <message>
        <source>Measuring what there is to remove…</source>
        <translation>Misurazione di ciò che c&apos;è da rimuovere…</translation>
    </message>
    <message>
        <source>Nothing that the installer made is left on this computer.</source>
        <translation>Su questo computer non resta nulla di ciò che ha creato il programma di installazione.</translation>
    </message>
    <message>
        <source>Click Remove to move what is listed to the trash.</source>
        <translation>Fare clic su «Rimuovi» per spostare nel cestino ciò che è elencato.</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is building for this user, and nothing is removed while a build runs. Click Remove again once that build has ended.</source>
        <translation>Un altro Installatore di Kestrune Native sta compilando per questo utente, e durante una compilazione non viene rimosso nulla. Fare di nuovo clic su «Rimuovi» quando quella compilazione sarà terminata.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Rimozione…</translation>
    </message>
    <message>
        <source>These cannot be moved to a trash, because their disk has none. Click Delete to delete them for good (they cannot be got back), or Keep to leave them:
%1</source>
        <translation>Questi elementi non possono essere spostati in un cestino, perché il loro disco non ne ha. Fare clic su «Elimina» per eliminarli definitivamente (non si potranno recuperare), oppure su «Mantieni» per lasciarli:
%1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1. The space comes back when you empty the trash.</source>
        <translation>Spostato nel cestino: %1. Lo spazio torna libero quando si svuota il cestino.</translation>
    </message>
    <message>
        <source>Deleted for good: %1, free again now.</source>
        <translation>Eliminato definitivamente: %1, di nuovo libero ora.</translation>
    </message>
    <message>
        <source>Kept, as you chose:
%1</source>
        <translation>Mantenuto, come scelto:
%1</translation>
    </message>
    <message>
        <source>Could not be removed, and still there:
%1</source>
        <translation>Impossibile rimuovere, ancora presente:
%1</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Non è stato rimosso nulla.</translation>
    </message>
    <message>
        <source>The built game, Kestrune Native: %1</source>
        <translation>Il gioco compilato, Kestrune Native: %1</translation>
    </message>
    <message>
        <source>Its applications menu entry and icon: %1</source>
        <translation>La sua voce nel menu delle applicazioni e la sua icona: %1</translation>
    </message>
    <message>
        <source>%1. A later build downloads the tools again.</source>
        <translation>%1. Una compilazione successiva scaricherà di nuovo gli strumenti.</translation>
    </message>
    <message>
        <source>Remove is unavailable: nothing is chosen to remove.</source>
        <translation>«Rimuovi» non è disponibile: non è stato scelto nulla da rimuovere.</translation>
    </message>
</context>
<context>
    <name>kestrune::SelectPage</name>
    <message>
        <source>Use this installer or folder:</source>
        <translation>Usa questo programma di installazione o cartella:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Choose your GOG installer (setup_kestrune_ashen_vow_1.3_….exe), or an unpacked game folder. You can also drag it onto this window.</source>
        <translation>Scegliere il programma di installazione GOG (setup_kestrune_ashen_vow_1.3_….exe) o una cartella del gioco estratta. È anche possibile trascinarlo su questa finestra.</translation>
    </message>
    <message>
        <source>The installer is only read; your original is not changed.</source>
        <translation>Il programma di installazione viene solo letto; l&apos;originale non viene modificato.</translation>
    </message>
    <message>
        <source>Select Game Source</source>
        <translation>Selezione origine del gioco</translation>
    </message>
    <message>
        <source>Where is your copy of Kestrune?</source>
        <translation>Dov&apos;è la copia di Kestrune?</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Nessun file scelto</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Selezionato: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Welcome to the Kestrune Native Setup Wizard</source>
        <translation>Benvenuti nell&apos;installazione guidata di Kestrune Native</translation>
    </message>
    <message>
        <source>It needs %1 of free space and an internet connection, and takes %2.</source>
        <translation>Richiede %1 di spazio libero e una connessione a Internet, e impiega %2.</translation>
    </message>
    <message>
        <source>Click Next to continue.</source>
        <translation>Fare clic su «Avanti» per continuare.</translation>
    </message>
    <message>
        <source>Play Kestrune Native</source>
        <translation>Gioca a Kestrune Native</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Rimuovi…</translation>
    </message>
    <message>
        <source>Next builds the game again and replaces the one installed.</source>
        <translation>«Avanti» compila di nuovo il gioco e sostituisce quello installato.</translation>
    </message>
</context>
<context>
    <name>kestrune::WizardFrame</name>
    <message>
        <source>Kestrune Native Setup</source>
        <translation>Installazione di Kestrune Native</translation>
    </message>
</context>
<context>
    <name>kestrune::XPProgress</name>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
</context>
<context>
    <name>kestrune::XPTitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
