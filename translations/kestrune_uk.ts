<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ContractFigures</name>
    <message>
        <source>about %1 GB</source>
        <translation>близько %1 ГБ</translation>
    </message>
    <message>
        <source>%1 to %2 minutes</source>
        <translation>від %1 до %2 хвилин</translation>
    </message>
    <message>
        <source>about %1 MB</source>
        <translation>близько %1 МБ</translation>
    </message>
    <message>
        <source>%1, %2 and %3</source>
        <translation>%1, %2 і %3</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Kestrune Native Installer</source>
        <translation>Інсталятор Kestrune Native</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation>Збирач гри</translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation>Зібрати нативну версію гри Kestrune з вашої власної копії</translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation>Kestrune;інсталятор;встановлення;GOG;збирання;гра;installer;build;</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation>Зібрати нативну версію Kestrune з вашої власної копії гри</translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation>Майстер встановлення, який збирає нативну версію гри Kestrune з вашої власної копії: файла встановлення від GOG або розпакованої теки гри. Майстер не містить коду гри; роботу виконує сценарій збирання, що постачається разом із ним, а майстер підводить вас до нього й стежить за ним.</translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation>Вибір джерела гри: файл, тека, перетягування у вікно або гра, яка вже є на цьому комп&apos;ютері</translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation>Перевірка готовності комп&apos;ютера: інструменти компілятора й щонайменше 4 ГБ вільного місця</translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation>Крок, індикатор поступу, час, що минув, і останнє виведення під час збирання; скасування будь-якої миті</translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script&apos;s report and its log</source>
        <translation>Зібрана гра з&apos;являється в меню програм; після збою — звіт сценарію та його журнал</translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation>Гра Kestrune, зібрана для цього комп&apos;ютера інсталятором Kestrune Native</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Вилучення Kestrune Native</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 — це тека</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 — це символічне посилання</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 не є звичайним файлом</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>%1 належить користувачеві %2</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2)</source>
        <translation>%1 не вдається заблокувати (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 не вдається відкрити (%2)</translation>
    </message>
    <message>
        <source>The installer is incomplete: its Resources folder is missing (%1).</source>
        <translation>Програма встановлення неповна: бракує її теки «Resources» (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is missing (%1).</source>
        <translation>Програма встановлення неповна: бракує її сценарію збирання (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is not a readable file (%1).</source>
        <translation>Програма встановлення неповна: її сценарій збирання не є придатним до читання файлом (%1).</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is already building for this user, and only one build can run at a time. Follow that build in its own window, or click Cancel to quit this one.</source>
        <translation>Інший інсталятор Kestrune Native уже виконує збирання для цього користувача, а одночасно може йти лише одне збирання. Стежте за тим збиранням у його власному вікні або натисніть «Скасувати», щоб вийти з цього інсталятора.</translation>
    </message>
    <message>
        <source>The build could not be started: %1 could not be run.</source>
        <translation>Не вдалося почати збирання: не вдалося запустити %1.</translation>
    </message>
    <message>
        <source>The build script could not be run by %1 (%2).</source>
        <translation>Не вдалося запустити сценарій збирання за допомогою %1 (%2).</translation>
    </message>
    <message>
        <source>The build stopped unexpectedly.</source>
        <translation>Збирання несподівано зупинилося.</translation>
    </message>
    <message>
        <source>The build cannot start: the lock that keeps two builds from running at once cannot be taken, because %1. Remove it or put it right, then try again.</source>
        <translation>Збирання не може початися: не вдається зайняти блокування, яке не дає двом збиранням іти одночасно, оскільки %1. Вилучіть або виправте його, потім повторіть спробу.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: the build left no AppRun program in %1.</source>
        <translation>Не додано до меню програм: збирання не залишило програми AppRun у %1.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: %1 could not be written (%2).</source>
        <translation>Не додано до меню програм: не вдалося записати %1 (%2).</translation>
    </message>
    <message>
        <source>Showed the log in a file manager</source>
        <translation>Журнал показано у файловому менеджері</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>Журнал скопійовано</translation>
    </message>
    <message>
        <source>Copied the last %1 of the log</source>
        <translation>Скопійовано останні %1 журналу</translation>
    </message>
    <message>
        <source>The log is empty: copied the latest output instead</source>
        <translation>Журнал порожній: замість нього скопійовано останній вивід</translation>
    </message>
    <message>
        <source>The log could not be read: copied the latest output instead</source>
        <translation>Не вдалося прочитати журнал: замість нього скопійовано останній вивід</translation>
    </message>
    <message>
        <source>The build&apos;s supervisor (kestrune-build-keeper) ended unexpectedly, before the build finished.</source>
        <translation>Наглядач збирання (kestrune-build-keeper) несподівано завершився до закінчення збирання.</translation>
    </message>
    <message>
        <source>The build could not be started: could not start a process: %1.</source>
        <translation>Не вдалося почати збирання: не вдалося запустити процес: %1.</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy of the game.</source>
        <translation>Цей майстер збирає на вашому Mac нативну версію Kestrune для Apple Silicon з вашої власної копії гри.</translation>
    </message>
    <message>
        <source>This wizard builds a native Linux version of Kestrune on this computer, from your own copy of the game.</source>
        <translation>Цей майстер збирає на цьому комп&apos;ютері нативну версію Kestrune для Linux з вашої власної копії гри.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this Mac.</source>
        <translation>Kestrune Native вже встановлено на цьому Mac.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this computer.</source>
        <translation>Kestrune Native вже встановлено на цьому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on your Mac and stays there.</source>
        <translation>Ця програма встановлення не містить ні коду гри, ні її ресурсів, ні будь-чого похідного від гри. Ви повинні мати законно придбану копію Kestrune (випуск GOG 1.3). Усе, що майстер із неї створює, збирається на вашому Mac і залишається там.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on this computer and stays there.</source>
        <translation>Ця програма встановлення не містить ні коду гри, ні її ресурсів, ні будь-чого похідного від гри. Ви повинні мати законно придбану копію Kestrune (випуск GOG 1.3). Усе, що майстер із неї створює, збирається на цьому комп&apos;ютері й залишається там.</translation>
    </message>
    <message>
        <source>Use the game already on this Mac</source>
        <translation>Використати гру, яка вже є на цьому Mac</translation>
    </message>
    <message>
        <source>Use the game already on this computer</source>
        <translation>Використати гру, яка вже є на цьому комп&apos;ютері</translation>
    </message>
    <message>
        <source>Choose what Setup should install on your Mac.</source>
        <translation>Виберіть, що програма встановлення має встановити на ваш Mac.</translation>
    </message>
    <message>
        <source>Choose what Setup should install on this computer.</source>
        <translation>Виберіть, що програма встановлення має встановити на цей комп&apos;ютер.</translation>
    </message>
    <message>
        <source>Checking this Mac</source>
        <translation>Перевірка цього Mac</translation>
    </message>
    <message>
        <source>Checking this computer</source>
        <translation>Перевірка цього комп&apos;ютера</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are installed.</source>
        <translation>Інструменти командного рядка Apple встановлено.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are installed.</source>
        <translation>Інструменти компілятора (clang) встановлено.</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are missing. They are free and need no Apple ID.</source>
        <translation>Інструменти командного рядка Apple не встановлено. Вони безкоштовні й не потребують Apple ID.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are missing. They are free and come with your system&apos;s packages.</source>
        <translation>Інструменти компілятора (clang) не встановлено. Вони безкоштовні й входять до пакунків вашої системи.</translation>
    </message>
    <message>
        <source>Click Install…, follow Apple&apos;s window (about 10 minutes), then come back here. This page notices by itself.</source>
        <translation>Натисніть «Встановити…», виконайте вказівки у вікні Apple (близько 10 хвилин), а потім поверніться сюди. Ця сторінка помітить це сама.</translation>
    </message>
    <message>
        <source>Click Install…, give your password to the system&apos;s prompt for the package install (a few minutes), then come back here. This page notices by itself.</source>
        <translation>Натисніть «Встановити…», введіть свій пароль у системному запиті на встановлення пакунків (кілька хвилин), а потім поверніться сюди. Ця сторінка помітить це сама.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on your Mac.</source>
        <translation>Зачекайте, поки Kestrune Native збирається на вашому Mac.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on this computer.</source>
        <translation>Зачекайте, поки Kestrune Native збирається на цьому комп&apos;ютері.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done.</source>
        <translation>Минуло: %1 хв %2 с. Не закривайте це вікно; Mac не перейде до режиму сну, доки збирання не завершиться.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is done.</source>
        <translation>Минуло: %1 хв %2 с. Не закривайте це вікно; комп&apos;ютер не перейде до режиму сну, доки збирання не завершиться.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (brew install ffmpeg); the game works without it.</source>
        <translation>Для відеороликів потрібен ffmpeg (brew install ffmpeg); гра працює й без нього.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (install it with your system&apos;s package manager); the game works without it.</source>
        <translation>Для відеороликів потрібен ffmpeg (встановіть його засобом керування пакунками вашої системи); гра працює й без нього.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder</source>
        <translation>Виберіть програму встановлення Kestrune від GOG (setup_kestrune_….exe) або розпаковану теку гри</translation>
    </message>
    <message>
        <source>Build tools: %1 (%2, downloaded for you)</source>
        <translation>Інструменти збирання: %1 (%2, звантажуються автоматично)</translation>
    </message>
    <message>
        <source>For educational and research purposes only.</source>
        <translation>Лише для освітніх і дослідницьких цілей.</translation>
    </message>
    <message>
        <source>Do not share the finished game app: it contains a translation of the game&apos;s code, which belongs to its owner. Friends should run this setup themselves with their own copy.</source>
        <translation>Не передавайте іншим готову програму гри: вона містить переклад коду гри, який належить правовласникові. Друзі мають самі запустити цю програму встановлення зі своєю копією.</translation>
    </message>
    <message>
        <source>This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses innoextract (zlib).</source>
        <translation>Цей проєкт не пов&apos;язаний із Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech і GOG. Сама програма встановлення поширюється за ліцензією MIT; вона звантажує Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) і Unicorn (GPLv2) та використовує innoextract (zlib).</translation>
    </message>
</context>
<context>
    <name>ReadinessPanel</name>
    <message>
        <source>Free disk space: %1 GB (%2 are needed).</source>
        <translation>Вільно на диску: %1 ГБ (потрібно %2).</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: enough</source>
        <translation>Вільно на диску: %1 ГБ, потрібно %2: достатньо</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: not enough</source>
        <translation>Вільно на диску: %1 ГБ, потрібно %2: недостатньо</translation>
    </message>
    <message>
        <source>Install…</source>
        <translation>Встановити…</translation>
    </message>
    <message>
        <source>The installer is incomplete: %1 is missing.</source>
        <translation>Програма встановлення неповна: бракує %1.</translation>
    </message>
</context>
<context>
    <name>ShortenedText</name>
    <message>
        <source>… (shortened, %1 in all)</source>
        <translation>… (скорочено, загалом %1)</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines</source>
        <translation>
            <numerusform>… і ще %n рядок</numerusform>
            <numerusform>… і ще %n рядки</numerusform>
            <numerusform>… і ще %n рядків</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Назад</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Далі &gt;</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Встановити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Stop Now</source>
        <translation>Зупинити зараз</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторити спробу</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Залишити</translation>
    </message>
</context>
<context>
    <name>kestrune::ComponentsPage</name>
    <message>
        <source>Intro movies: download ffmpeg (%1)</source>
        <translation>Вступні ролики: звантажити ffmpeg (%1)</translation>
    </message>
    <message>
        <source>Without it the game still works, but skips its logo and intro movies.</source>
        <translation>Без нього гра все одно працює, але пропускає свій логотип і вступні ролики.</translation>
    </message>
    <message>
        <source>Select Components</source>
        <translation>Вибір компонентів</translation>
    </message>
    <message>
        <source>Install is unavailable: %1</source>
        <translation>Встановлення неможливе: %1</translation>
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
        <translation>Kestrune Native готовий до гри</translation>
    </message>
    <message>
        <source>The build has finished. Kestrune Native is in the Applications folder in your home folder.</source>
        <translation>Збирання завершено. Kestrune Native — у теці «Applications» вашої домашньої теки.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Грати</translation>
    </message>
    <message>
        <source>Kestrune Native could not be built</source>
        <translation>Не вдалося зібрати Kestrune Native</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
</context>
<context>
    <name>kestrune::FailedPage</name>
    <message>
        <source>Copy log</source>
        <translation>Копіювати журнал</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Показати журнал</translation>
    </message>
    <message>
        <source>If you ask for help, send the log. It holds tool output and file names only.</source>
        <translation>Звертаючись по допомогу, надішліть журнал. У ньому лише виведення інструментів і назви файлів.</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Помилка встановлення</translation>
    </message>
    <message>
        <source>The build stopped before it was finished.</source>
        <translation>Збирання зупинилося, не завершившись.</translation>
    </message>
</context>
<context>
    <name>kestrune::FileOrFolderDialog</name>
    <message>
        <source>Choose This Folder</source>
        <translation>Вибрати цю теку</translation>
    </message>
</context>
<context>
    <name>kestrune::FinishedPage</name>
    <message>
        <source>The intro movies are enabled (ffmpeg was downloaded).</source>
        <translation>Вступні ролики увімкнено (ffmpeg звантажено).</translation>
    </message>
    <message>
        <source>Launch Kestrune Native</source>
        <translation>Запустити Kestrune Native</translation>
    </message>
    <message>
        <source>Completing the Kestrune Native Setup Wizard</source>
        <translation>Завершення роботи майстра встановлення Kestrune Native</translation>
    </message>
    <message>
        <source>Kestrune Native is now in the Applications folder in your home folder (~/Applications).</source>
        <translation>Kestrune Native тепер у теці «Applications» вашої домашньої теки (~/Applications).</translation>
    </message>
    <message>
        <source>Click Finish to close the wizard.</source>
        <translation>Натисніть «Готово», щоб закрити майстер.</translation>
    </message>
</context>
<context>
    <name>kestrune::InstallingPage</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Крок %1 з %2: %3</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Встановлення</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Подробиці</translation>
    </message>
    <message>
        <source>Stopping the build…</source>
        <translation>Зупинення збирання…</translation>
    </message>
</context>
<context>
    <name>kestrune::LicensePage</name>
    <message>
        <source>I accept the terms of this notice</source>
        <translation>Я приймаю умови цього повідомлення</translation>
    </message>
    <message>
        <source>I do not accept the terms of this notice</source>
        <translation>Я не приймаю умов цього повідомлення</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Ліцензійна угода</translation>
    </message>
    <message>
        <source>Please read the following notice before continuing.</source>
        <translation>Прочитайте наведене нижче повідомлення, перш ніж продовжити.</translation>
    </message>
</context>
<context>
    <name>kestrune::RemovePage</name>
    <message>
        <source>The build&apos;s working files: the game copy, the downloaded tools, the logs</source>
        <translation>Робочі файли збирання: копія гри, звантажені інструменти, журнали</translation>
    </message>
    <message>
        <source>It goes to the trash, where you can still get it back. Your own copy of the game is not touched.</source>
        <translation>Усе це потрапить до смітника, звідки його ще можна повернути. Вашої власної копії гри це не торкнеться.</translation>
    </message>
    <message>
        <source>Choose what to take off this computer.</source>
        <translation>Виберіть, що вилучити з цього комп&apos;ютера.</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Вилучення Kestrune Native</translation>
    </message>
    <message>
        <source>Nothing can be removed from here.</source>
        <translation>Звідси нічого вилучити не можна.</translation>
    </message>
    <message>
        <source>Measuring what there is to remove…</source>
        <translation>Підрахунок того, що можна вилучити…</translation>
    </message>
    <message>
        <source>Nothing that the installer made is left on this computer.</source>
        <translation>На цьому комп&apos;ютері не лишилося нічого зі створеного інсталятором.</translation>
    </message>
    <message>
        <source>Click Remove to move what is listed to the trash.</source>
        <translation>Натисніть «Вилучити», щоб перемістити перелічене до смітника.</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is building for this user, and nothing is removed while a build runs. Click Remove again once that build has ended.</source>
        <translation>Інший інсталятор Kestrune Native виконує збирання для цього користувача, а під час збирання нічого не вилучається. Натисніть «Вилучити» ще раз, коли те збирання закінчиться.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Вилучення…</translation>
    </message>
    <message>
        <source>These cannot be moved to a trash, because their disk has none. Click Delete to delete them for good (they cannot be got back), or Keep to leave them:
%1</source>
        <translation>Ці елементи не можна перемістити до смітника, оскільки на їхньому диску його немає. Натисніть «Видалити», щоб видалити їх назавжди (повернути їх буде неможливо), або «Залишити», щоб залишити їх:
%1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1. The space comes back when you empty the trash.</source>
        <translation>Переміщено до смітника: %1. Місце звільниться, коли ви спорожните смітник.</translation>
    </message>
    <message>
        <source>Deleted for good: %1, free again now.</source>
        <translation>Видалено назавжди: %1, уже вільно.</translation>
    </message>
    <message>
        <source>Kept, as you chose:
%1</source>
        <translation>Залишено за вашим вибором:
%1</translation>
    </message>
    <message>
        <source>Could not be removed, and still there:
%1</source>
        <translation>Не вдалося вилучити, досі на місці:
%1</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Нічого не вилучено.</translation>
    </message>
    <message>
        <source>The built game, Kestrune Native: %1</source>
        <translation>Зібрана гра Kestrune Native: %1</translation>
    </message>
    <message>
        <source>Its applications menu entry and icon: %1</source>
        <translation>Її пункт у меню програм і піктограма: %1</translation>
    </message>
    <message>
        <source>%1. A later build downloads the tools again.</source>
        <translation>%1. Під час наступного збирання інструменти буде звантажено знову.</translation>
    </message>
    <message>
        <source>Remove is unavailable: nothing is chosen to remove.</source>
        <translation>«Вилучити» недоступно: нічого не вибрано для вилучення.</translation>
    </message>
</context>
<context>
    <name>kestrune::SelectPage</name>
    <message>
        <source>Use this installer or folder:</source>
        <translation>Використати цю програму встановлення або теку:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Огляд…</translation>
    </message>
    <message>
        <source>Choose your GOG installer (setup_kestrune_ashen_vow_1.3_….exe), or an unpacked game folder. You can also drag it onto this window.</source>
        <translation>Виберіть програму встановлення від GOG (setup_kestrune_ashen_vow_1.3_….exe) або розпаковану теку гри. Її також можна перетягнути в це вікно.</translation>
    </message>
    <message>
        <source>The installer is only read; your original is not changed.</source>
        <translation>Програма встановлення лише читається; оригінал не змінюється.</translation>
    </message>
    <message>
        <source>Select Game Source</source>
        <translation>Вибір джерела гри</translation>
    </message>
    <message>
        <source>Where is your copy of Kestrune?</source>
        <translation>Де ваша копія Kestrune?</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Файл не вибрано</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Вибрано: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Welcome to the Kestrune Native Setup Wizard</source>
        <translation>Вас вітає майстер встановлення Kestrune Native</translation>
    </message>
    <message>
        <source>It needs %1 of free space and an internet connection, and takes %2.</source>
        <translation>Потрібно %1 вільного місця та з&apos;єднання з інтернетом; це триватиме %2.</translation>
    </message>
    <message>
        <source>Click Next to continue.</source>
        <translation>Натисніть «Далі», щоб продовжити.</translation>
    </message>
    <message>
        <source>Play Kestrune Native</source>
        <translation>Грати в Kestrune Native</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Вилучити…</translation>
    </message>
    <message>
        <source>Next builds the game again and replaces the one installed.</source>
        <translation>«Далі» збере гру знову й замінить установлену.</translation>
    </message>
</context>
<context>
    <name>kestrune::WizardFrame</name>
    <message>
        <source>Kestrune Native Setup</source>
        <translation>Встановлення Kestrune Native</translation>
    </message>
</context>
<context>
    <name>kestrune::XPProgress</name>
    <message>
        <source>Progress</source>
        <translation>Поступ</translation>
    </message>
</context>
<context>
    <name>kestrune::XPTitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
</TS>
