<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ContractFigures</name>
    <message>
        <source>about %1 GB</source>
        <translation>cerca de %1 GB</translation>
    </message>
    <message>
        <source>%1 to %2 minutes</source>
        <translation>de %1 a %2 minutos</translation>
    </message>
    <message>
        <source>about %1 MB</source>
        <translation>cerca de %1 MB</translation>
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
        <translation>Instalador do Kestrune Native</translation>
    </message>
    <message>
        <source>Game Builder</source>
        <translation>Compilador de jogos</translation>
    </message>
    <message>
        <source>Build a native version of the game Kestrune from your own copy of it</source>
        <translation>Criar uma versão nativa do jogo Kestrune a partir da sua própria cópia</translation>
    </message>
    <message>
        <source>Kestrune;installer;GOG;build;</source>
        <translation>Kestrune;instalador;GOG;compilar;construir;jogo;installer;build;</translation>
    </message>
    <message>
        <source>Build a native version of Kestrune from your own copy of the game</source>
        <translation>Criar uma versão nativa do Kestrune a partir da sua própria cópia do jogo</translation>
    </message>
    <message>
        <source>A setup wizard that builds a native version of the game Kestrune from your own copy of it: the GOG installer file or an unpacked game folder. The wizard holds no game code; a build script shipped with it does the work, and the wizard leads you up to it and watches it.</source>
        <translation>Um assistente de instalação que cria uma versão nativa do jogo Kestrune a partir da sua própria cópia: o arquivo de instalação da GOG ou uma pasta do jogo descompactada. O assistente não contém código do jogo; um script de compilação incluído faz o trabalho, e o assistente conduz você até ele e o monitora.</translation>
    </message>
    <message>
        <source>Choose the game source: a file, a folder, a drop onto the window, or the game already on this computer</source>
        <translation>Escolha a origem do jogo: um arquivo, uma pasta, arrastando para a janela ou o jogo que já está neste computador</translation>
    </message>
    <message>
        <source>A check that the computer is ready: a compiler toolchain and at least 4 GB free</source>
        <translation>Uma verificação de que o computador está pronto: ferramentas de compilação e pelo menos 4 GB livres</translation>
    </message>
    <message>
        <source>Step, progress bar, elapsed time and the latest output while the build runs; cancel at any moment</source>
        <translation>Etapa, barra de progresso, tempo decorrido e a saída mais recente durante a compilação; cancele a qualquer momento</translation>
    </message>
    <message>
        <source>The built game lands in your applications menu; after a failure, the script&apos;s report and its log</source>
        <translation>O jogo compilado aparece no menu de aplicativos; após uma falha, o relatório do script e o seu log</translation>
    </message>
    <message>
        <source>The game Kestrune, built for this computer by the Kestrune Native Installer</source>
        <translation>O jogo Kestrune, compilado para este computador pelo Instalador do Kestrune Native</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Remover o Kestrune Native</translation>
    </message>
</context>
<context>
    <name>EngineWords</name>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 é uma pasta</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 é um link simbólico</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>%1 pertence a %2</translation>
    </message>
    <message>
        <source>%1 cannot be locked (%2)</source>
        <translation>%1 não pode ser bloqueado (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2)</source>
        <translation>%1 não pode ser aberto (%2)</translation>
    </message>
    <message>
        <source>The installer is incomplete: its Resources folder is missing (%1).</source>
        <translation>O instalador está incompleto: falta a sua pasta “Resources” (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is missing (%1).</source>
        <translation>O instalador está incompleto: falta o seu script de compilação (%1).</translation>
    </message>
    <message>
        <source>The installer is incomplete: its build script is not a readable file (%1).</source>
        <translation>O instalador está incompleto: o seu script de compilação não é um arquivo legível (%1).</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is already building for this user, and only one build can run at a time. Follow that build in its own window, or click Cancel to quit this one.</source>
        <translation>Outro Instalador do Kestrune Native já está compilando para este usuário, e só uma compilação pode ser executada por vez. Acompanhe essa compilação na própria janela dela ou clique em “Cancelar” para sair deste.</translation>
    </message>
    <message>
        <source>The build could not be started: %1 could not be run.</source>
        <translation>Não foi possível iniciar a compilação: não foi possível executar %1.</translation>
    </message>
    <message>
        <source>The build script could not be run by %1 (%2).</source>
        <translation>O script de compilação não pôde ser executado por %1 (%2).</translation>
    </message>
    <message>
        <source>The build stopped unexpectedly.</source>
        <translation>A compilação parou inesperadamente.</translation>
    </message>
    <message>
        <source>The build cannot start: the lock that keeps two builds from running at once cannot be taken, because %1. Remove it or put it right, then try again.</source>
        <translation>A compilação não pode começar: a trava que impede duas compilações ao mesmo tempo não pode ser obtida, porque %1. Remova-a ou corrija-a e tente novamente.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: the build left no AppRun program in %1.</source>
        <translation>Não adicionado ao menu de aplicativos: a compilação não deixou nenhum programa AppRun em %1.</translation>
    </message>
    <message>
        <source>Not added to the applications menu: %1 could not be written (%2).</source>
        <translation>Não adicionado ao menu de aplicativos: não foi possível gravar %1 (%2).</translation>
    </message>
    <message>
        <source>Showed the log in a file manager</source>
        <translation>Log mostrado em um gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Log copied</source>
        <translation>Log copiado</translation>
    </message>
    <message>
        <source>Copied the last %1 of the log</source>
        <translation>Os últimos %1 do log foram copiados</translation>
    </message>
    <message>
        <source>The log is empty: copied the latest output instead</source>
        <translation>O log está vazio: a saída mais recente foi copiada em seu lugar</translation>
    </message>
    <message>
        <source>The log could not be read: copied the latest output instead</source>
        <translation>Não foi possível ler o log: a saída mais recente foi copiada em seu lugar</translation>
    </message>
    <message>
        <source>The build&apos;s supervisor (kestrune-build-keeper) ended unexpectedly, before the build finished.</source>
        <translation>O supervisor da compilação (kestrune-build-keeper) terminou inesperadamente, antes do fim da compilação.</translation>
    </message>
    <message>
        <source>The build could not be started: could not start a process: %1.</source>
        <translation>Não foi possível iniciar a compilação: não foi possível iniciar um processo: %1.</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>This wizard builds a native Apple Silicon version of Kestrune on your Mac, from your own copy of the game.</source>
        <translation>Este assistente cria no seu Mac uma versão nativa para Apple Silicon do Kestrune, a partir da sua própria cópia do jogo.</translation>
    </message>
    <message>
        <source>This wizard builds a native Linux version of Kestrune on this computer, from your own copy of the game.</source>
        <translation>Este assistente cria neste computador uma versão nativa para Linux do Kestrune, a partir da sua própria cópia do jogo.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this Mac.</source>
        <translation>O Kestrune Native já está instalado neste Mac.</translation>
    </message>
    <message>
        <source>Kestrune Native is already installed on this computer.</source>
        <translation>O Kestrune Native já está instalado neste computador.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on your Mac and stays there.</source>
        <translation>Este instalador não contém código do jogo, recursos do jogo nem nada derivado de um jogo. Você precisa ter uma cópia do Kestrune comprada legalmente (versão 1.3 da GOG). Tudo o que o assistente produz a partir dela é compilado no seu Mac e permanece nele.</translation>
    </message>
    <message>
        <source>This setup contains no game code, no game assets and nothing derived from a game. You must own a legally purchased copy of Kestrune (GOG release 1.3). Everything the wizard makes from it is built on this computer and stays there.</source>
        <translation>Este instalador não contém código do jogo, recursos do jogo nem nada derivado de um jogo. Você precisa ter uma cópia do Kestrune comprada legalmente (versão 1.3 da GOG). Tudo o que o assistente produz a partir dela é compilado neste computador e permanece nele.</translation>
    </message>
    <message>
        <source>Use the game already on this Mac</source>
        <translation>Usar o jogo que já está neste Mac</translation>
    </message>
    <message>
        <source>Use the game already on this computer</source>
        <translation>Usar o jogo que já está neste computador</translation>
    </message>
    <message>
        <source>Choose what Setup should install on your Mac.</source>
        <translation>Escolha o que o instalador deve instalar no seu Mac.</translation>
    </message>
    <message>
        <source>Choose what Setup should install on this computer.</source>
        <translation>Escolha o que o instalador deve instalar neste computador.</translation>
    </message>
    <message>
        <source>Checking this Mac</source>
        <translation>Verificando este Mac</translation>
    </message>
    <message>
        <source>Checking this computer</source>
        <translation>Verificando este computador</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are installed.</source>
        <translation>As Ferramentas de Linha de Comando da Apple estão instaladas.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are installed.</source>
        <translation>As ferramentas de compilação (clang) estão instaladas.</translation>
    </message>
    <message>
        <source>Apple Command Line Tools are missing. They are free and need no Apple ID.</source>
        <translation>As Ferramentas de Linha de Comando da Apple não estão instaladas. Elas são gratuitas e não exigem um ID Apple.</translation>
    </message>
    <message>
        <source>The compiler tools (clang) are missing. They are free and come with your system&apos;s packages.</source>
        <translation>As ferramentas de compilação (clang) não estão instaladas. Elas são gratuitas e vêm nos pacotes do seu sistema.</translation>
    </message>
    <message>
        <source>Click Install…, follow Apple&apos;s window (about 10 minutes), then come back here. This page notices by itself.</source>
        <translation>Clique em “Instalar…”, siga a janela da Apple (cerca de 10 minutos) e depois volte aqui. Esta página percebe sozinha.</translation>
    </message>
    <message>
        <source>Click Install…, give your password to the system&apos;s prompt for the package install (a few minutes), then come back here. This page notices by itself.</source>
        <translation>Clique em “Instalar…”, digite sua senha quando o sistema pedir para instalar os pacotes (alguns minutos) e depois volte aqui. Esta página percebe sozinha.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on your Mac.</source>
        <translation>Aguarde enquanto o Kestrune Native é compilado no seu Mac.</translation>
    </message>
    <message>
        <source>Please wait while Kestrune Native is built on this computer.</source>
        <translation>Aguarde enquanto o Kestrune Native é compilado neste computador.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the Mac stays awake until the build is done.</source>
        <translation>Tempo decorrido: %1 min %2 s. Mantenha esta janela aberta; o Mac não entrará em repouso até a compilação terminar.</translation>
    </message>
    <message>
        <source>Elapsed: %1 min %2 s. Keep this window open; the computer stays awake until the build is done.</source>
        <translation>Tempo decorrido: %1 min %2 s. Mantenha esta janela aberta; o computador não entrará em repouso até a compilação terminar.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (brew install ffmpeg); the game works without it.</source>
        <translation>Os vídeos precisam do ffmpeg (brew install ffmpeg); o jogo funciona sem ele.</translation>
    </message>
    <message>
        <source>Movies need ffmpeg (install it with your system&apos;s package manager); the game works without it.</source>
        <translation>Os vídeos precisam do ffmpeg (instale-o com o gerenciador de pacotes do seu sistema); o jogo funciona sem ele.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Choose your GOG installer for Kestrune (setup_kestrune_….exe) or an unpacked game folder</source>
        <translation>Escolha o seu instalador GOG do Kestrune (setup_kestrune_….exe) ou uma pasta do jogo descompactada</translation>
    </message>
    <message>
        <source>Build tools: %1 (%2, downloaded for you)</source>
        <translation>Ferramentas de compilação: %1 (%2, baixadas automaticamente)</translation>
    </message>
    <message>
        <source>For educational and research purposes only.</source>
        <translation>Somente para fins educacionais e de pesquisa.</translation>
    </message>
    <message>
        <source>Do not share the finished game app: it contains a translation of the game&apos;s code, which belongs to its owner. Friends should run this setup themselves with their own copy.</source>
        <translation>Não compartilhe o aplicativo do jogo pronto: ele contém uma tradução do código do jogo, que pertence ao seu dono. Seus amigos devem executar este instalador eles mesmos, com a própria cópia.</translation>
    </message>
    <message>
        <source>This project is not affiliated with Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech or GOG. The setup itself is MIT licensed; it downloads Ghidra (Apache 2.0), Eclipse Temurin (GPLv2 + Classpath Exception) and Unicorn (GPLv2) and uses innoextract (zlib).</source>
        <translation>Este projeto não é afiliado à Vantrelle, The Quorvane Company, Corvessa Computing, Monolith Productions, LithTech ou GOG. O instalador em si é licenciado sob a MIT; ele baixa o Ghidra (Apache 2.0), o Eclipse Temurin (GPLv2 + Classpath Exception) e o Unicorn (GPLv2) e usa o innoextract (zlib).</translation>
    </message>
</context>
<context>
    <name>ReadinessPanel</name>
    <message>
        <source>Free disk space: %1 GB (%2 are needed).</source>
        <translation>Espaço livre em disco: %1 GB (são necessários %2).</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: enough</source>
        <translation>Espaço livre em disco: %1 GB, são necessários %2: suficiente</translation>
    </message>
    <message>
        <source>Free disk space: %1 GB, %2 are needed: not enough</source>
        <translation>Espaço livre em disco: %1 GB, são necessários %2: insuficiente</translation>
    </message>
    <message>
        <source>Install…</source>
        <translation>Instalar…</translation>
    </message>
    <message>
        <source>The installer is incomplete: %1 is missing.</source>
        <translation>O instalador está incompleto: falta %1.</translation>
    </message>
</context>
<context>
    <name>ShortenedText</name>
    <message>
        <source>… (shortened, %1 in all)</source>
        <translation>… (encurtado, %1 no total)</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more lines</source>
        <translation>
            <numerusform>… e mais %n linha</numerusform>
            <numerusform>… e mais %n linhas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WizardButtons</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Voltar</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Avançar &gt;</translation>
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
        <translation>Parar agora</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
</context>
<context>
    <name>kestrune::ComponentsPage</name>
    <message>
        <source>Intro movies: download ffmpeg (%1)</source>
        <translation>Vídeos de abertura: baixar o ffmpeg (%1)</translation>
    </message>
    <message>
        <source>Without it the game still works, but skips its logo and intro movies.</source>
        <translation>Sem ele, o jogo funciona mesmo assim, mas pula o logotipo e os vídeos de abertura.</translation>
    </message>
    <message>
        <source>Select Components</source>
        <translation>Selecionar componentes</translation>
    </message>
    <message>
        <source>Install is unavailable: %1</source>
        <translation>Não é possível instalar: %1</translation>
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
        <translation>O Kestrune Native está pronto para jogar</translation>
    </message>
    <message>
        <source>The build has finished. Kestrune Native is in the Applications folder in your home folder.</source>
        <translation>A compilação terminou. O Kestrune Native está na pasta “Applications” da sua pasta pessoal.</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jogar</translation>
    </message>
    <message>
        <source>Kestrune Native could not be built</source>
        <translation>Não foi possível compilar o Kestrune Native</translation>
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
        <translation>Copiar log</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Mostrar log</translation>
    </message>
    <message>
        <source>If you ask for help, send the log. It holds tool output and file names only.</source>
        <translation>Se pedir ajuda, envie o log. Ele contém apenas a saída das ferramentas e nomes de arquivos.</translation>
    </message>
    <message>
        <source>Setup failed</source>
        <translation>Falha na instalação</translation>
    </message>
    <message>
        <source>The build stopped before it was finished.</source>
        <translation>A compilação parou antes de terminar.</translation>
    </message>
</context>
<context>
    <name>kestrune::FileOrFolderDialog</name>
    <message>
        <source>Choose This Folder</source>
        <translation>Escolher esta pasta</translation>
    </message>
</context>
<context>
    <name>kestrune::FinishedPage</name>
    <message>
        <source>The intro movies are enabled (ffmpeg was downloaded).</source>
        <translation>Os vídeos de abertura estão ativados (o ffmpeg foi baixado).</translation>
    </message>
    <message>
        <source>Launch Kestrune Native</source>
        <translation>Iniciar o Kestrune Native</translation>
    </message>
    <message>
        <source>Completing the Kestrune Native Setup Wizard</source>
        <translation>Concluindo o assistente de instalação do Kestrune Native</translation>
    </message>
    <message>
        <source>Kestrune Native is now in the Applications folder in your home folder (~/Applications).</source>
        <translation>O Kestrune Native agora está na pasta “Applications” da sua pasta pessoal (~/Applications).</translation>
    </message>
    <message>
        <source>Click Finish to close the wizard.</source>
        <translation>Clique em “Concluir” para fechar o assistente.</translation>
    </message>
</context>
<context>
    <name>kestrune::InstallingPage</name>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Etapa %1 de %2: %3</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalando</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Mostrar detalhes</translation>
    </message>
    <message>
        <source>Stopping the build…</source>
        <translation>Interrompendo a compilação…</translation>
    </message>
</context>
<context>
    <name>kestrune::LicensePage</name>
    <message>
        <source>I accept the terms of this notice</source>
        <translation>Aceito os termos deste aviso</translation>
    </message>
    <message>
        <source>I do not accept the terms of this notice</source>
        <translation>Não aceito os termos deste aviso</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>Please read the following notice before continuing.</source>
        <translation>Leia o aviso a seguir antes de continuar.</translation>
    </message>
</context>
<context>
    <name>kestrune::RemovePage</name>
    <message>
        <source>The build&apos;s working files: the game copy, the downloaded tools, the logs</source>
        <translation>Os arquivos de trabalho da compilação: a cópia do jogo, as ferramentas baixadas, os logs</translation>
    </message>
    <message>
        <source>It goes to the trash, where you can still get it back. Your own copy of the game is not touched.</source>
        <translation>Tudo vai para a lixeira, de onde você ainda pode recuperá-lo. A sua própria cópia do jogo não é alterada.</translation>
    </message>
    <message>
        <source>Choose what to take off this computer.</source>
        <translation>Escolha o que remover deste computador.</translation>
    </message>
    <message>
        <source>Remove Kestrune Native</source>
        <translation>Remover o Kestrune Native</translation>
    </message>
    <message>
        <source>Nothing can be removed from here.</source>
        <translation>Nada pode ser removido daqui.</translation>
    </message>
    <message>
        <source>Measuring what there is to remove…</source>
        <translation>Medindo o que há para remover…</translation>
    </message>
    <message>
        <source>Nothing that the installer made is left on this computer.</source>
        <translation>Nada do que o instalador criou resta neste computador.</translation>
    </message>
    <message>
        <source>Click Remove to move what is listed to the trash.</source>
        <translation>Clique em “Remover” para mover para a lixeira o que está listado.</translation>
    </message>
    <message>
        <source>Another Kestrune Native Installer is building for this user, and nothing is removed while a build runs. Click Remove again once that build has ended.</source>
        <translation>Outro Instalador do Kestrune Native está compilando para este usuário, e nada é removido enquanto uma compilação está em andamento. Clique em “Remover” de novo quando essa compilação terminar.</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Removendo…</translation>
    </message>
    <message>
        <source>These cannot be moved to a trash, because their disk has none. Click Delete to delete them for good (they cannot be got back), or Keep to leave them:
%1</source>
        <translation>Estes itens não podem ser movidos para uma lixeira, porque o disco deles não tem uma. Clique em “Excluir” para excluí-los definitivamente (não será possível recuperá-los) ou em “Manter” para deixá-los:
%1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1. The space comes back when you empty the trash.</source>
        <translation>Movido para a lixeira: %1. O espaço volta quando você esvaziar a lixeira.</translation>
    </message>
    <message>
        <source>Deleted for good: %1, free again now.</source>
        <translation>Excluído definitivamente: %1, livre de novo agora.</translation>
    </message>
    <message>
        <source>Kept, as you chose:
%1</source>
        <translation>Mantido, como você escolheu:
%1</translation>
    </message>
    <message>
        <source>Could not be removed, and still there:
%1</source>
        <translation>Não foi possível remover, e continua lá:
%1</translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Nada foi removido.</translation>
    </message>
    <message>
        <source>The built game, Kestrune Native: %1</source>
        <translation>O jogo compilado, Kestrune Native: %1</translation>
    </message>
    <message>
        <source>Its applications menu entry and icon: %1</source>
        <translation>A entrada dele no menu de aplicativos e o ícone: %1</translation>
    </message>
    <message>
        <source>%1. A later build downloads the tools again.</source>
        <translation>%1. Uma compilação posterior baixa as ferramentas novamente.</translation>
    </message>
    <message>
        <source>Remove is unavailable: nothing is chosen to remove.</source>
        <translation>“Remover” não está disponível: nada foi escolhido para remover.</translation>
    </message>
</context>
<context>
    <name>kestrune::SelectPage</name>
    <message>
        <source>Use this installer or folder:</source>
        <translation>Usar este instalador ou pasta:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Choose your GOG installer (setup_kestrune_ashen_vow_1.3_….exe), or an unpacked game folder. You can also drag it onto this window.</source>
        <translation>Escolha o seu instalador GOG (setup_kestrune_ashen_vow_1.3_….exe) ou uma pasta do jogo descompactada. Você também pode arrastá-lo para esta janela.</translation>
    </message>
    <message>
        <source>The installer is only read; your original is not changed.</source>
        <translation>O instalador é apenas lido; o seu original não é alterado.</translation>
    </message>
    <message>
        <source>Select Game Source</source>
        <translation>Selecionar a origem do jogo</translation>
    </message>
    <message>
        <source>Where is your copy of Kestrune?</source>
        <translation>Onde está a sua cópia do Kestrune?</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>Nenhum arquivo escolhido</translation>
    </message>
    <message>
        <source>Chosen: %1</source>
        <translation>Selecionado: %1</translation>
    </message>
</context>
<context>
    <name>kestrune::WelcomePage</name>
    <message>
        <source>Welcome to the Kestrune Native Setup Wizard</source>
        <translation>Bem-vindo ao assistente de instalação do Kestrune Native</translation>
    </message>
    <message>
        <source>It needs %1 of free space and an internet connection, and takes %2.</source>
        <translation>Requer %1 de espaço livre e uma conexão com a Internet, e leva %2.</translation>
    </message>
    <message>
        <source>Click Next to continue.</source>
        <translation>Clique em “Avançar” para continuar.</translation>
    </message>
    <message>
        <source>Play Kestrune Native</source>
        <translation>Jogar Kestrune Native</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Remover…</translation>
    </message>
    <message>
        <source>Next builds the game again and replaces the one installed.</source>
        <translation>“Avançar” compila o jogo de novo e substitui o que está instalado.</translation>
    </message>
</context>
<context>
    <name>kestrune::WizardFrame</name>
    <message>
        <source>Kestrune Native Setup</source>
        <translation>Instalação do Kestrune Native</translation>
    </message>
</context>
<context>
    <name>kestrune::XPProgress</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
</TS>
