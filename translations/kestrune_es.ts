<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ContractFigures</name>
    <message>
        <source>about %1 GB</source>
        <translation>unos %1 GB</translation>
    </message>
    <message>
        <source>%1 to %2 minutes</source>
        <translation>de %1 a %2 minutos</translation>
    </message>
    <message>
        <source>about %1 MB</source>
        <translation>unos %1 MB</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 y %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation>Instalador de Kestrune Native</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation>Compilador de juegos</translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation>Crear una versión nativa del juego Kestrune a partir de su propia copia</translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation>Kestrune;instalador;GOG;compilar;construir;juego;installer;build;</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation>Crear una versión nativa de Kestrune a partir de su propia copia del juego</translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation>Un asistente de instalación que crea una versión nativa del juego Kestrune a partir de su propia copia: el archivo de instalación de GOG o una carpeta del juego desempaquetada. El asistente no contiene código del juego; un script de compilación incluido hace el trabajo, y el asistente le guía hasta él y lo supervisa.</translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation>Elija el origen del juego: un archivo, una carpeta, arrastrándolo a la ventana o el juego que ya está en este equipo</translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation>Una comprobación de que el equipo está listo: herramientas de compilación y al menos 4 GB libres</translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation>Paso, barra de progreso, tiempo transcurrido y la última salida mientras se compila; se puede cancelar en cualquier momento</translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script&apos;s report and its log</source>
        <translation>El juego compilado aparece en su menú de aplicaciones; tras un error, el informe del script y su registro</translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation>El juego Kestrune, compilado para este equipo por el Instalador de Kestrune Native</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Quitar Kestrune Native</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 es una carpeta</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 es un enlace simbólico</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>%1 pertenece a %2</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2)</source>
        <translation>%1 no se puede bloquear (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 no se puede abrir (%2)</translation>
    </message>
    <message>
        <source>The installer is incomplete: its Resources folder is missing (%1).</source>
        <translation>El instalador está incompleto: falta su carpeta «Resources» (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is missing (%1).</source>
        <translation>El instalador está incompleto: falta su script de compilación (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is not a readable file (%1).</source>
        <translation>El instalador está incompleto: su script de compilación no es un archivo legible (%1).</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is already building for this user, and only one build can run at a time. Follow that build in its own window, or click Cancel to quit this one.</source>
        <translation>Otro Instalador de Kestrune Native ya está compilando para este usuario, y solo puede haber una compilación a la vez. Siga esa compilación en su propia ventana, o haga clic en «Cancelar» para salir de este.</translation>
    </message>
    <message>
        <source>The build could not be started: %1 could not be run.</source>
        <translation>No se pudo iniciar la compilación: no se pudo ejecutar %1.</translation>
    </message>
    <message>
        <source>The build script could not be run by %1 (%2).</source>
        <translation>%1 no pudo ejecutar el script de compilación (%2).</translation>
    </message>
    <message>
        <source>The build stopped unexpectedly.</source>
        <translation>La compilación se detuvo inesperadamente.</translation>
    </message>
    <message>
        <source>The build cannot start: the lock that keeps two builds from running at once cannot be taken, because %1. Remove it or put it right, then try again.</source>
        <translation>La compilación no puede empezar: no se puede tomar el bloqueo que impide que se ejecuten dos compilaciones a la vez, porque %1. Elimínelo o corríjalo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: the build left no AppRun program in %1.</source>
        <translation>No se añadió al menú de aplicaciones: la compilación no dejó ningún programa AppRun en %1.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: %1 could not be written (%2).</source>
        <translation>No se añadió al menú de aplicaciones: no se pudo escribir %1 (%2).</translation>
    </message>
    <message>
        <source>Showed the log in a file manager</source>
        <translation>Se mostró el registro en un gestor de archivos</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>Registro copiado</translation>
    </message>
    <message>
        <source>Copied the last %1 of the log</source>
        <translation>Se copiaron los últimos %1 del registro</translation>
    </message>
    <message>
        <source>The log is empty: copied the latest output instead</source>
        <translation>El registro está vacío: se copió en su lugar la salida más reciente</translation>
    </message>
    <message>
        <source>The log could not be read: copied the latest output instead</source>
        <translation>No se pudo leer el registro: se copió en su lugar la salida más reciente</translation>
    </message>
    <message>
        <source>The build&apos;s supervisor (kestrune-build-keeper) ended unexpectedly, before the build finished.</source>
        <translation>El supervisor de la compilación (kestrune-build-keeper) terminó inesperadamente, antes de que acabara la compilación.</translation>
    </message>
    <message>
        <source>The build could not be started: could not start a process: %1.</source>
        <translation>No se pudo iniciar la compilación: no se pudo iniciar un proceso: %1.</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy of the game.</source>
        <translation>Este asistente crea en su Mac una versión nativa para Apple Silicon de Kestrune a partir de su propia copia del juego.</translation>
    </message>
    <message>
        <source>This wizard builds a native Linux version of Kestrune on this computer, from your own copy of the game.</source>
        <translation>Este asistente crea en este equipo una versión nativa para Linux de Kestrune a partir de su propia copia del juego.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this Mac.</source>
        <translation>Kestrune Native ya está instalado en este Mac.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this computer.</source>
        <translation>Kestrune Native ya está instalado en este equipo.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on your Mac and stays there.</source>
        <translation>Este instalador no contiene código del juego, ni recursos del juego, ni nada derivado de un juego. Debe tener una copia de Kestrune comprada legalmente (versión 1.3 de GOG). Todo lo que el asistente crea a partir de ella se compila en su Mac y se queda allí.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on this computer and stays there.</source>
        <translation>Este instalador no contiene código del juego, ni recursos del juego, ni nada derivado de un juego. Debe tener una copia de Kestrune comprada legalmente (versión 1.3 de GOG). Todo lo que el asistente crea a partir de ella se compila en este equipo y se queda allí.</translation>
    </message>
    <message>
        <source>Use the game already on this Mac</source>
        <translation>Usar el juego que ya está en este Mac</translation>
    </message>
    <message>
        <source>Use the game already on this computer</source>
        <translation>Usar el juego que ya está en este equipo</translation>
    </message>
    <message>
        <source>Choose what Setup should install on your Mac.</source>
        <translation>Elija qué debe instalar el programa de instalación en su Mac.</translation>
    </message>
    <message>
        <source>Choose what Setup should install on this computer.</source>
        <translation>Elija qué debe instalar el programa de instalación en este equipo.</translation>
    </message>
    <message>
        <source>Checking this Mac</source>
        <translation>Comprobando este Mac</translation>
    </message>
    <message>
        <source>Checking this computer</source>
        <translation>Comprobando este equipo</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are installed.</source>
        <translation>Las herramientas de línea de comandos de Apple están instaladas.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are installed.</source>
        <translation>Las herramientas de compilación (clang) están instaladas.</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are missing. They are free and need no Apple ID.</source>
        <translation>Faltan las herramientas de línea de comandos de Apple. Son gratuitas y no necesitan un ID de Apple.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are missing. They are free and come with your system&apos;s packages.</source>
        <translation>Faltan las herramientas de compilación (clang). Son gratuitas y vienen en los paquetes de su sistema.</translation>
    </message>
    <message>
        <source>Click Install…, follow Apple&apos;s window (about 10 minutes), then come back here. This page notices by itself.</source>
        <translation>Haga clic en «Instalar…», siga la ventana de Apple (unos 10 minutos) y vuelva aquí. Esta página lo detectará por sí sola.</translation>
    </message>
    <message>
        <source>Click Install…, give your password to the system&apos;s prompt for the package install (a few minutes), then come back here. This page notices by itself.</source>
        <translation>Haga clic en «Instalar…», escriba su contraseña cuando el sistema la pida para instalar los paquetes (unos minutos) y vuelva aquí. Esta página lo detectará por sí sola.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on your Mac.</source>
        <translation>Espere mientras se compila Kestrune Native en su Mac.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on this computer.</source>
        <translation>Espere mientras se compila Kestrune Native en este equipo.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done.</source>
        <translation>Tiempo transcurrido: %1 min %2 s. Mantenga esta ventana abierta; el Mac no entrará en reposo hasta que termine la compilación.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is done.</source>
        <translation>Tiempo transcurrido: %1 min %2 s. Mantenga esta ventana abierta; el equipo no entrará en reposo hasta que termine la compilación.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (brew install ffmpeg); the game works without it.</source>
        <translation>Los vídeos necesitan ffmpeg (brew install ffmpeg); el juego funciona sin él.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (install it with your system&apos;s package manager); the game works without it.</source>
        <translation>Los vídeos necesitan ffmpeg (instálelo con el gestor de paquetes de su sistema); el juego funciona sin él.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder</source>
        <translation>Elija su instalador de GOG de Kestrune (setup_kestrune_….exe) o una carpeta del juego desempaquetada</translation>
    </message>
    <message>
        <source>Build tools: %1 (%2, downloaded for you)</source>
        <translation>Herramientas de compilación: %1 (%2, se descargan automáticamente)</translation>
    </message>
    <message>
        <source>For educational and research purposes only.</source>
        <translation>Solo con fines educativos y de investigación.</translation>
    </message>
    <message>
        <source>Do not share the finished game app: it contains a translation of the game&apos;s code, which belongs to its owner. Friends should run this setup themselves with their own copy.</source>
        <translation>No comparta la aplicación del juego terminada: contiene una traducción del código del juego, que pertenece a su propietario. Sus amigos deben ejecutar este instalador ellos mismos con su propia copia.</translation>
    </message>
    <message>
        <source>This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses innoextract (zlib).</source>
        <translation>Este proyecto no está afiliado a Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech ni GOG. El instalador en sí tiene licencia MIT; descarga Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) y Unicorn (GPLv2) y usa innoextract (zlib).</translation>
    </message>
</context>
<context>
    <name>ReadinessPanel</name>
    <message>
        <source>Free disk space: %1 GB (%2 are needed).</source>
        <translation>Espacio libre en disco: %1 GB (se necesitan %2).</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: enough</source>
        <translation>Espacio libre en disco: %1 GB, se necesitan %2: suficiente</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: not enough</source>
        <translation>Espacio libre en disco: %1 GB, se necesitan %2: insuficiente</translation>
    </message>
    <message>
        <source>Install…</source>
        <translation>Instalar…</translation>
    </message>
    <message>
        <source>The installer is incomplete: %1 is missing.</source>
        <translation>El instalador está incompleto: falta %1.</translation>
    </message>
</context>
<context>
    <name>ShortenedText</name>
    <message>
        <source>… (shortened, %1 in all)</source>
        <translation>… (acortado, %1 en total)</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines</source>
        <translation>
            <numerusform>… y %n línea más</numerusform>
            <numerusform>… y %n líneas más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Atrás</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop Now</source>
        <translation>Detener ya</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
</context>
<context>
    <name>kestrune::ComponentsPage</name>
    <message>
        <source>Intro movies: download ffmpeg (%1)</source>
        <translation>Vídeos de introducción: descargar ffmpeg (%1)</translation>
    </message>
    <message>
        <source>Without it the game still works, but skips its logo and intro movies.</source>
        <translation>Sin él, el juego funciona igualmente, pero se salta su logotipo y los vídeos de introducción.</translation>
    </message>
    <message>
        <source>Select Components</source>
        <translation>Seleccionar componentes</translation>
    </message>
    <message>
        <source>Install is unavailable: %1</source>
        <translation>No se puede instalar: %1</translation>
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
        <translation>Kestrune Native está listo para jugar</translation>
    </message>
    <message>
        <source>The build has finished. Kestrune Native is in the Applications folder in your home folder.</source>
        <translation>La compilación ha terminado. Kestrune Native está en la carpeta «Applications» de su carpeta personal.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Kestrune Native could not be built</source>
        <translation>No se pudo compilar Kestrune Native</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>kestrune::FailedPage</name>
    <message>
        <source>Copy log</source>
        <translation>Copiar registro</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Mostrar registro</translation>
    </message>
    <message>
        <source>If you ask for help, send the log. It holds tool output and file names only.</source>
        <translation>Si pide ayuda, envíe el registro. Solo contiene la salida de las herramientas y nombres de archivos.</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Error en la instalación</translation>
    </message>
    <message>
        <source>The build stopped before it was finished.</source>
        <translation>La compilación se detuvo antes de terminar.</translation>
    </message>
</context>
<context>
    <name>kestrune::FileOrFolderDialog</name>
    <message>
        <source>Choose This Folder</source>
        <translation>Elegir esta carpeta</translation>
    </message>
</context>
<context>
    <name>kestrune::FinishedPage</name>
    <message>
        <source>The intro movies are enabled (ffmpeg was downloaded).</source>
        <translation>Los vídeos de introducción están activados (se descargó ffmpeg).</translation>
    </message>
    <message>
        <source>Launch Kestrune Native</source>
        <translation>Iniciar Kestrune Native</translation>
    </message>
    <message>
        <source>Completing the Kestrune Native Setup Wizard</source>
        <translation>Completando el asistente de instalación de Kestrune Native</translation>
    </message>
    <message>
        <source>Kestrune Native is now in the Applications folder in your home folder (~/Applications).</source>
        <translation>Kestrune Native está ahora en la carpeta «Applications» de su carpeta personal (~/Applications).</translation>
    </message>
    <message>
        <source>Click Finish to close the wizard.</source>
        <translation>Haga clic en «Finalizar» para cerrar el asistente.</translation>
    </message>
</context>
<context>
    <name>kestrune::InstallingPage</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Paso %1 de %2: %3</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalando</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostrar detalles</translation>
    </message>
    <message>
        <source>Stopping the build…</source>
        <translation>Deteniendo la compilación…</translation>
    </message>
</context>
<context>
    <name>kestrune::LicensePage</name>
    <message>
        <source>I accept the terms of this notice</source>
        <translation>Acepto los términos de este aviso</translation>
    </message>
    <message>
        <source>I do not accept the terms of this notice</source>
        <translation>No acepto los términos de este aviso</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>Please read the following notice before continuing.</source>
        <translation>Lea el siguiente aviso antes de continuar.</translation>
    </message>
</context>
<context>
    <name>kestrune::RemovePage</name>
    <message>
        <source>The build&apos;s working files: the game copy, the downloaded tools, the logs</source>
        <translation>Los archivos de trabajo de la compilación: la copia del juego, las herramientas descargadas, los registros</translation>
    </message>
    <message>
        <source>It goes to the trash, where you can still get it back. Your own copy of the game is not touched.</source>
        <translation>Va a la papelera, donde todavía puede recuperarlo. Su propia copia del juego no se toca.</translation>
    </message>
    <message>
        <source>Choose what to take off this computer.</source>
        <translation>Elija qué quitar de este equipo.</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Quitar Kestrune Native</translation>
    </message>
    <message>
        <source>Nothing can be removed from here.</source>
        <translation>No se puede quitar nada desde aquí.</translation>
    </message>
    <message>
        <source>Measuring what there is to remove…</source>
        <translation>Midiendo lo que hay que quitar…</translation>
    </message>
    <message>
        <source>Nothing that the installer made is left on this computer.</source>
        <translation>No queda en este equipo nada de lo que creó el instalador.</translation>
    </message>
    <message>
        <source>Click Remove to move what is listed to the trash.</source>
        <translation>Haga clic en «Quitar» para mover a la papelera lo que aparece en la lista.</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is building for this user, and nothing is removed while a build runs. Click Remove again once that build has ended.</source>
        <translation>Otro Instalador de Kestrune Native está compilando para este usuario, y no se quita nada mientras haya una compilación en curso. Vuelva a hacer clic en «Quitar» cuando esa compilación haya terminado.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Quitando…</translation>
    </message>
    <message>
        <source>These cannot be moved to a trash, because their disk has none. Click Delete to delete them for good (they cannot be got back), or Keep to leave them:
%1</source>
        <translation>Estos elementos no se pueden mover a una papelera, porque su disco no tiene ninguna. Haga clic en «Eliminar» para eliminarlos definitivamente (no se podrán recuperar), o en «Conservar» para dejarlos:
%1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1. The space comes back when you empty the trash.</source>
        <translation>Movido a la papelera: %1. El espacio se recupera al vaciar la papelera.</translation>
    </message>
    <message>
        <source>Deleted for good: %1, free again now.</source>
        <translation>Eliminado definitivamente: %1, libre de nuevo ya.</translation>
    </message>
    <message>
        <source>Kept, as you chose:
%1</source>
        <translation>Conservado, como eligió:
%1</translation>
    </message>
    <message>
        <source>Could not be removed, and still there:
%1</source>
        <translation>No se pudo quitar, y sigue ahí:
%1</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>No se quitó nada.</translation>
    </message>
    <message>
        <source>The built game, Kestrune Native: %1</source>
        <translation>El juego compilado, Kestrune Native: %1</translation>
    </message>
    <message>
        <source>Its applications menu entry and icon: %1</source>
        <translation>Su entrada del menú de aplicaciones y su icono: %1</translation>
    </message>
    <message>
        <source>%1. A later build downloads the tools again.</source>
        <translation>%1. Una compilación posterior vuelve a descargar las herramientas.</translation>
    </message>
    <message>
        <source>Remove is unavailable: nothing is chosen to remove.</source>
        <translation>«Quitar» no está disponible: no se ha elegido nada para quitar.</translation>
    </message>
</context>
<context>
    <name>kestrune::SelectPage</name>
    <message>
        <source>Use this installer or folder:</source>
        <translation>Usar este instalador o carpeta:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Choose your GOG installer (setup_kestrune_ashen_vow_1.3_….exe), or an unpacked game folder. You can also drag it onto this window.</source>
        <translation>Elija su instalador de GOG (setup_kestrune_ashen_vow_1.3_….exe) o una carpeta del juego desempaquetada. También puede arrastrarlo a esta ventana.</translation>
    </message>
    <message>
        <source>The installer is only read; your original is not changed.</source>
        <translation>El instalador solo se lee; su original no se modifica.</translation>
    </message>
    <message>
        <source>Select Game Source</source>
        <translation>Seleccionar el origen del juego</translation>
    </message>
    <message>
        <source>Where is your copy of Kestrune?</source>
        <translation>¿Dónde está su copia de Kestrune?</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Ningún archivo elegido</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Elegido: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Welcome to the Kestrune Native Setup Wizard</source>
        <translation>Bienvenido al asistente de instalación de Kestrune Native</translation>
    </message>
    <message>
        <source>It needs %1 of free space and an internet connection, and takes %2.</source>
        <translation>Necesita %1 de espacio libre y una conexión a Internet, y tarda %2.</translation>
    </message>
    <message>
        <source>Click Next to continue.</source>
        <translation>Haga clic en «Siguiente» para continuar.</translation>
    </message>
    <message>
        <source>Play Kestrune Native</source>
        <translation>Jugar a Kestrune Native</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Quitar…</translation>
    </message>
    <message>
        <source>Next builds the game again and replaces the one installed.</source>
        <translation>«Siguiente» vuelve a compilar el juego y sustituye el instalado.</translation>
    </message>
</context>
<context>
    <name>kestrune::WizardFrame</name>
    <message>
        <source>Kestrune Native Setup</source>
        <translation>Instalación de Kestrune Native</translation>
    </message>
</context>
<context>
    <name>kestrune::XPProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>kestrune::XPTitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
