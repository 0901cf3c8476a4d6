<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Error</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» não é um valor de vírgula flutuante válido</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operação de vírgula flutuante inválida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisão por zero em vírgula flutuante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Excesso de capacidade em vírgula flutuante</translation>
    </message>
</context>
<context>
    <name>InfoWindow</name>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ícone do programa</translation>
    </message>
    <message>
        <source>Tipplomat 2000 is a freeware program to show you how fast you could get drunk.</source>
        <translation>O Tipplomat 2000 é um programa gratuito que te mostra a rapidez com que te podes embebedar.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Please enter your weight:</source>
        <translation>Introduz o teu peso:</translation>
    </message>
    <message>
        <source>Please enter the consummation duration:</source>
        <translation>Introduz há quanto tempo bebes:</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>h</translation>
    </message>
    <message>
        <source>drunk</source>
        <translation>bêbedo</translation>
    </message>
    <message>
        <source>blackouts</source>
        <translation>apagões</translation>
    </message>
    <message>
        <source>death</source>
        <translation>morte</translation>
    </message>
    <message>
        <source>&amp;New Tipplomat</source>
        <translation>&amp;Novo teste</translation>
    </message>
    <message>
        <source>Please enter the alcool pourcentage of the bottle:</source>
        <translation>Introduz o teor alcoólico da garrafa:</translation>
    </message>
    <message>
        <source>Please enter how much did you drink from this bottle:</source>
        <translation>Introduz quanto bebeste desta garrafa:</translation>
    </message>
    <message>
        <source>litre(s)</source>
        <translation>l</translation>
    </message>
    <message>
        <source>C&amp;alculate now</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>N&amp;ext Bottle</source>
        <translation>&amp;Seguinte</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Blood alcohol</source>
        <translation>Taxa de álcool no sangue</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Sentido proibido</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>You can drive as long as you want to, without any problems. But remember a drink more and you will also have to much alcool in your blood. You have already %1 for thousand.</source>
        <translation>Podes conduzir à vontade, sem problema nenhum. Mas lembra-te: mais um copo e também ficas com álcool a mais no sangue. Já tens %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>You already have too much alcool in the blood to drive a car. But you can still take your bike to drive in town and to drink more. You have already %1 for thousand.</source>
        <translation>Já tens álcool a mais no sangue para conduzir um carro. Mas ainda podes ir de bicicleta até ao centro e continuar a beber. Já tens %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>You are drunk now: leave the car and the bike where they are, and go home on foot or let a sober friend drive you. You have %1 for thousand.</source>
        <translation>Agora estás bêbedo: deixa o carro e a bicicleta onde estão e vai para casa a pé, ou pede a um amigo sóbrio que te leve. Tens %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>Hey, you can not know that you drunk so much, because you do not know anymore what happened then. You should have had a big blackout. You have %1 for thousand.</source>
        <translation>Olha, não podes saber que bebeste tanto, porque já não te lembras do que aconteceu. Deves ter tido um valente apagão. Tens %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>Hey, do not play with this alcool meter. If you drunk so much you should be death now (please remark the should). You have %1 for thousand.</source>
        <translation>Olha, não brinques com este alcoolímetro. Se tivesses bebido tanto, devias estar morto (repara no «devias»). Tens %1&#xa0;g/⁠l.</translation>
    </message>
    <message>
        <source>I think you are a current drinker and you have training in do this. You know it is not healthy do be so drunk, so make a break and wait some days to drink some other alcool. You have %1 for thousand.</source>
        <translation>Acho que bebes com regularidade e que tens muito treino. Sabes que não é saudável ficar tão bêbedo, por isso faz uma pausa e espera uns dias antes de voltar a beber. Tens %1&#xa0;g/⁠l.</translation>
    </message>
</context>
<context>
    <name>tipplomat::GlyphButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
</context>
<context>
    <name>tipplomat::MainWindow</name>
    <message>
        <source>%1 per mille</source>
        <translation>Taxa de álcool no sangue em gramas por litro: %1</translation>
    </message>
    <message>
        <source>%1. Bottle</source>
        <extracomment>The caption of the box around the current bottle&apos;s fields; %1 is the bottle&apos;s number.</extracomment>
        <translation>Garrafa %1</translation>
    </message>
</context>
</TS>
